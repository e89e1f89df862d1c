/*
 * Registers the framework's component types and keeps a list of screen class names without
 * duplicates. Plain components go to the registry as they are, while screens go through
 * RegisterScreen, which also notes the name and reads the screen's properties on creation.
 */
#include "ui/framework/UIFrameworkPrefabTypes.h"

#include <algorithm>

#include "engine/prefab/PrefabTypeList.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/CommonTipDescUI.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/framework/LoadUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/TextVerticalSizeFitter.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIModelBG.h"
#include "ui/framework/WaittingUI.h"

namespace quillfen {
namespace {

// A static inside the function is built on first use, so a name can be noted whatever the order of
// static initialisation.
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void UIFrameworkPrefabTypes::Register() {
    LayoutPrefabTypes::Register();
    engine::PrefabTypeList::RegisterAll({
        {UIModelBG::ClassName, &engine::PrefabTypeList::Plain<UIModelBG>},
        {TipMessageUI::ClassName, &engine::PrefabTypeList::Plain<TipMessageUI>},
        {TextVerticalSizeFitter::ClassName, &engine::PrefabTypeList::Plain<TextVerticalSizeFitter>},
    });
    RegisterScreen<CommonDialogUI>();
    RegisterScreen<ResourceDialogUI>();
    RegisterScreen<CommonTipDescUI>();
    RegisterScreen<WaittingUI>();
    RegisterScreen<LoadUI>();
}

const std::vector<std::string>& UIFrameworkPrefabTypes::ScreenNames() {
    return Names();
}

// Names keep the order of their first registration; a repeated one is ignored, so Register can run
// again without growing the list.
void UIFrameworkPrefabTypes::NoteScreen(std::string name) {
    auto& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

}  // namespace quillfen
