/*
 * Fills the shared fate panel with the enemy side's reached fates, on opening and again at each
 * RoundWaitStarted; OnOpen records the frame's x as its last step, and the hide button's slide is
 * measured from it.
 */
#include "ui/battle/EnemyFateUI.h"

#include "battle/world/RoundEventKeys.h"

namespace quillfen {

void EnemyFateUI::OnOpen() {
    if (FateDetailItem* tmpl = fateItemTmpl.Get()) tmpl->GetNode().SetActive(false);
    ListenToHideButton();
    RefreshFates();
    UIBase::OnOpen();
    listeners_.Add(RoundEventKeys::RoundWaitStarted, this, &EnemyFateUI::OnRoundWaitStarted);
    RecordShownX();
}

void EnemyFateUI::OnClose() {
    UIBase::OnClose();
    listeners_.Clear();
}

void EnemyFateUI::RefreshFates() {
    FateSystem* fates = Fates();
    Rebuild(fates ? &fates->GetEnemyFates() : nullptr, true);
}

void EnemyFateUI::OnRoundWaitStarted() {
    RefreshFates();
}

}  // namespace quillfen
