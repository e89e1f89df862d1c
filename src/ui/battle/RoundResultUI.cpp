#include "ui/battle/RoundResultUI.h"

#include "engine/prefab/PrefabReferences.h"
#include "ui/battle/FightStartUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void RoundResultUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("canvasGroup", canvasGroup);
    r.Bind("winGroup", winGroup);
    r.Bind("loseGroup", loseGroup);
}

void RoundResultUI::OnOpen() {
    UIBase::OnOpen();
    FightStartUI::PlayBanner(*this, canvasGroup.Get());
}

void RoundResultUI::Setup(bool win) {
    if (engine::Node* group = winGroup.Get()) group->SetActive(win);
    if (engine::Node* group = loseGroup.Get()) group->SetActive(!win);
}

void RoundResultUI::Show(bool win) {
    if (RoundResultUI* banner = UIManager::Open<RoundResultUI>()) banner->Setup(win);
}

}  // namespace quillfen
