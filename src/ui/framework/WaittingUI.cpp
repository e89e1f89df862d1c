/*
 * Shows the localized waiting text and runs a countdown that Setup arms, Update spends and OnClose
 * disarms. A second Setup replaces both the time and the action.
 */
#include "ui/framework/WaittingUI.h"

#include <cmath>
#include <utility>

#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void WaittingUI::BindReferences(engine::PrefabReferences& r) {
    if (r.Has("waitTxt")) r.Bind("waitTxt", waitTxt);
}

void WaittingUI::OnOpen() {
    UIBase::OnOpen();
    if (engine::Text* text = waitTxt.Get()) text->SetText(Localization::GetText(WaitTextKey));
}

void WaittingUI::Setup(float seconds, std::function<void()> action) {
    remainingTime = seconds;
    onTimeout = std::move(action);
    timeoutEnabled = true;
}

void WaittingUI::OnClose() {
    timeoutEnabled = false;
}

void WaittingUI::Update(float deltaSeconds) {
    if (!timeoutEnabled) return;
    // An elapsed countdown (or one set to no number) stays idle.
    if (std::isnan(remainingTime) || remainingTime < 0.0f) return;
    remainingTime -= deltaSeconds;
    // Without an action the overlay stays open when the time is up.
    if (remainingTime < 0.0f && onTimeout) {
        // The local copy keeps the action callable whatever Close does to this overlay; no member
        // is touched after it.
        const auto action = onTimeout;
        Close();
        action();
    }
}

}  // namespace quillfen
