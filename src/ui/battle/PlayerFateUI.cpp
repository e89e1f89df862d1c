/*
 * Fits the shared fate panel to the player's side. Creation shifts the layout once on wide
 * displays; after that, opening lists all the player's fates, and each change event rebuilds the
 * list with the filter it carries.
 */
#include "ui/battle/PlayerFateUI.h"

#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"

namespace quillfen {

void PlayerFateUI::OnCreated() {
    UIBase::OnCreated();
    const engine::Vector2 display = engine::ScreenSize::Get();
    // A height of zero returns before the division. 2400 x 1080 gives about 2.22 and is shifted;
    // 1920 x 1080 gives about 1.78 and keeps the template's layout.
    if (display.y <= 0.0f || display.x / display.y < WideScreenRatio) return;
    if (engine::Node* frame = Frame()) {
        if (auto* grid = frame->GetComponent<engine::GridLayoutGroup>())
            grid->SetPadding(engine::RectOffset{WideScreenPadding, 0, 0, 0});
    }
    if (engine::Button* button = hideBtn.Get()) {
        // 100 units toward the screen's middle, in the button's own place on the screen.
        if (auto* rect = engine::RectTransform::Of(button->NodePtr())) {
            const engine::Vector2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({at.x + WideScreenPadding, at.y});
        } else {
            const engine::Vector3 at = button->GetNode().LocalPosition();
            button->GetNode().SetLocalPosition({at.x + WideScreenPadding, at.y, 0.0f});
        }
    }
}

void PlayerFateUI::OnOpen() {
    if (FateDetailItem* tmpl = fateItemTmpl.Get()) tmpl->GetNode().SetActive(false);
    RefreshFates(false);
    UIBase::OnOpen();
    listeners_.Add(FateSystem::FatesChangedKey, this, &PlayerFateUI::OnFatesChanged);
    ListenToHideButton();
    RecordShownX();
}

void PlayerFateUI::OnClose() {
    UIBase::OnClose();
    listeners_.Clear();
}

void PlayerFateUI::RefreshFates(bool activeOnly) {
    FateSystem* fates = Fates();
    // Without a fate system Rebuild is still called, with null in place of the list.
    Rebuild(fates ? &fates->GetPlayerFates() : nullptr, activeOnly);
}

void PlayerFateUI::OnFatesChanged(bool activeOnly) {
    RefreshFates(activeOnly);
}

}  // namespace quillfen
