/*
 * Finds the screens' services in a container and sends localized tips through them; a null
 * container counts as one without services.
 */
#include "meta/progression/ProgressionServices.h"

#include "core/ISystemContainer.h"
#include "core/Localization.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

ProgressionServices* ProgressionServices::In(const ISystemContainer* container, std::string_view hook) {
    ProgressionServices* services = container ? container->Get<ProgressionServices>() : nullptr;
    if (!services) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(hook));
    return services;
}

void ProgressionServices::ShowTipKey(const ISystemContainer* container, std::string_view textKey) {
    // The text is looked up only when services exist; otherwise the tip is dropped after the
    // report.
    if (ProgressionServices* services = In(container, "ShowTip")) services->ShowTip(Localization::GetText(textKey));
}

}  // namespace quillfen
