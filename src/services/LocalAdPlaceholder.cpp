/*
 * Forwards show and hide to the presenter's two callbacks, checking each on its own, since calling
 * an empty std::function would throw.
 */
#include "services/LocalAdPlaceholder.h"

#include "engine/core/MissingHook.h"

namespace quillfen {

void LocalAdPlaceholder::Show(float seconds) const {
    if (!presenter_.show) {
        engine::MissingHook::Report("LocalAdPlaceholder.show");
        return;
    }
    presenter_.show(seconds);
}

void LocalAdPlaceholder::Hide() const {
    if (!presenter_.hide) {
        engine::MissingHook::Report("LocalAdPlaceholder.hide");
        return;
    }
    presenter_.hide();
}

}  // namespace quillfen
