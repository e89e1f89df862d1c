#include "services/LocalAdPlaceholder.h"

#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {
// The overlay's own time-out is a safety net only: the view's end hides it.
constexpr float kOverlayMarginSeconds = 5.0f;
}  // namespace

void LocalAdPlaceholder::Show(float seconds) const {
    if (presenter_.show) {
        presenter_.show(seconds);
        return;
    }
    UIManager::ShowWaiting(seconds + kOverlayMarginSeconds, {});
    UIManager::ShowTip(kMessage);
}

void LocalAdPlaceholder::Hide() const {
    if (presenter_.hide) {
        presenter_.hide();
        return;
    }
    UIManager::HideWaiting();
}

}  // namespace quillfen
