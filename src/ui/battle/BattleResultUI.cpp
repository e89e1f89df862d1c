/*
 * Connects the template's nodes and buttons and, once a run has ended, shows its outcome. Opening
 * attaches the clicks; Setup then fills in the result and works only on references already bound,
 * so it comes after opening. The restart and lobby clicks ask HomeServices first and close the
 * screen whether or not a service was found.
 */
#include "ui/battle/BattleResultUI.h"

#include <string>

#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/modes/RunModeSystem.h"
#include "ui/home/HomeServices.h"

namespace quillfen {

void BattleResultUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("winGroup", winGroup);
    r.Bind("loseGroup", loseGroup);
    r.Bind("winTxt", winTxt);
    r.Bind("loseTxt", loseTxt);
    r.Bind("continueBtn", continueBtn);
    r.Bind("restartBtn", restartBtn);
    r.Bind("backLobbyBtn", backLobbyBtn);
    r.Bind("storeBtn", storeBtn);
}

void BattleResultUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Clear();
    buttons_.Click(continueBtn.Get(), [this] { OnClickContinueBtn(); });
    buttons_.Click(restartBtn.Get(), [this] { OnClickRestartBtn(); });
    buttons_.Click(backLobbyBtn.Get(), [this] { OnClickBackLobby(); });
    buttons_.Click(storeBtn.Get(), [this] { OnClickStoreBtn(); });
}

void BattleResultUI::Setup(bool win) {
    if (engine::Node* n = winGroup.Get()) n->SetActive(win);
    if (engine::Node* n = loseGroup.Get()) n->SetActive(!win);
    // The mode is null when no battle mode is registered or when it is not a RunModeSystem, and
    // the text then reads 0. With a run at stage 8 it reads 7.
    auto* mode = dynamic_cast<RunModeSystem*>(BattleRuntime::GetOptionalSystem<BattleModeSystem>());
    const std::string reached = std::to_string(mode ? mode->GetCurrentStage() - 1 : 0);
    if (engine::Text* t = (win ? winTxt : loseTxt).Get()) t->SetText(reached);
}

void BattleResultUI::OnClickContinueBtn() {
    Close();
}

void BattleResultUI::OnClickRestartBtn() {
    if (HomeServices* home = HomeServices::InLobby("restartRun")) home->RestartRun();
    Close();
}

void BattleResultUI::OnClickBackLobby() {
    if (HomeServices* home = HomeServices::InLobby("returnToLobby")) home->ReturnToLobby();
    Close();
}

}  // namespace quillfen
