#include "meta/progression/ProgressionServices.h"

#include "core/ISystemContainer.h"
#include "core/Localization.h"
#include "engine/core/MissingHook.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

ProgressionServices* ProgressionServices::In(const ISystemContainer* container, std::string_view hook) {
    ProgressionServices* services = container ? container->Get<ProgressionServices>() : nullptr;
    if (!services) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(hook));
    return services;
}

void ProgressionServices::ShowTipKey(const ISystemContainer* container, std::string_view textKey) {
    const std::string text = Localization::GetText(textKey);
    if (ProgressionServices* services = container ? container->Get<ProgressionServices>() : nullptr) {
        services->ShowTip(text);
        return;
    }
    UIManager::ShowTip(text);
}

}  // namespace quillfen
