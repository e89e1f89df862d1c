// BattleResultUI: the default end-of-run screen of a battle mode: whether the
// run was won or lost, how far it got (the stage reached minus one), and the
// choices to go on, to restart the run or to return to the lobby. The battle
// mode's base run-end operations open it and call Setup; the Endless and
// Explore modes end on screens of their own.
//
// Restarting and going back to the lobby belong to the app's scene flow, which
// sits above the screens: the screen calls the home services the app registers
// in the lobby container (HomeServices). Without them the call is reported as
// a missing join and the screen only closes.
//
// Template references: "winGroup", "loseGroup", "winTxt", "loseTxt", and the
// buttons "continueBtn", "restartBtn", "backLobbyBtn", "storeBtn".
#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class BattleResultUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "BattleResultUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    void Setup(bool win);
    void OnClickContinueBtn();
    void OnClickRestartBtn();
    void OnClickBackLobby();
    // The store button is shown but does nothing.
    void OnClickStoreBtn() {}

    engine::NodeHandle winGroup;
    engine::NodeHandle loseGroup;
    engine::ComponentRef<engine::Text> winTxt;
    engine::ComponentRef<engine::Text> loseTxt;
    engine::ComponentRef<engine::Button> continueBtn;
    engine::ComponentRef<engine::Button> restartBtn;
    engine::ComponentRef<engine::Button> backLobbyBtn;
    engine::ComponentRef<engine::Button> storeBtn;

private:
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
