#include "meta/progression/ProgressionServices.h"

#include "core/Localization.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void ProgressionServices::ShowTip(std::string_view textKey) {
    const std::string text = Localization::GetText(textKey);
    if (handlers_.showTip) {
        handlers_.showTip(text);
        return;
    }
    UIManager::ShowTip(text);
}

}  // namespace quillfen
