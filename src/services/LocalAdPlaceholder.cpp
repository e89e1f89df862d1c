#include "services/LocalAdPlaceholder.h"

#include <utility>

#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {
LocalAdPlaceholder::Presenter& Installed() {
    static LocalAdPlaceholder::Presenter presenter;
    return presenter;
}
// The overlay's own time-out is a safety net only: the view's end hides it.
constexpr float kOverlayMarginSeconds = 5.0f;
}  // namespace

void LocalAdPlaceholder::SetPresenter(Presenter presenter) {
    Installed() = std::move(presenter);
}

void LocalAdPlaceholder::Show(float seconds) {
    if (Installed().show) {
        Installed().show(seconds);
        return;
    }
    UIManager::ShowWaiting(seconds + kOverlayMarginSeconds, {});
    UIManager::ShowTip(kMessage);
}

void LocalAdPlaceholder::Hide() {
    if (Installed().hide) {
        Installed().hide();
        return;
    }
    UIManager::HideWaiting();
}

}  // namespace quillfen
