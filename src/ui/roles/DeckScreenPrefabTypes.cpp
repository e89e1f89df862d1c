/*
 * Gathers the registrations the deck screen's templates depend on into one call: shared widget and
 * layout types, then the deck parts, then the screen itself.
 */
#include "ui/roles/DeckScreenPrefabTypes.h"

#include <memory>
#include <string>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/prefab/PrefabTypeList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/roles/RoleDeckCardItem.h"
#include "ui/roles/RoleDeckEditGroup.h"
#include "ui/roles/RoleDeckFateItem.h"
#include "ui/roles/RoleDeckItem.h"
#include "ui/roles/RoleDeckRareItem.h"
#include "ui/roles/RoleDeckRoleItem.h"
#include "ui/roles/RoleDeckSelectGroup.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

void DeckScreenPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    LayoutPrefabTypes::Register();
    // Each entry takes its name from the class's own ClassName, so the registered name follows the
    // class if that constant changes. A new deck part used in a template needs its include above
    // and an entry here.
    engine::PrefabTypeList::RegisterAll({
        {RoleDeckFateItem::ClassName, &engine::PrefabTypeList::Plain<RoleDeckFateItem>},
        {RoleDeckRoleItem::ClassName, &engine::PrefabTypeList::Plain<RoleDeckRoleItem>},
        {RoleDeckRareItem::ClassName, &engine::PrefabTypeList::Plain<RoleDeckRareItem>},
        {RoleDeckCardItem::ClassName, &engine::PrefabTypeList::Plain<RoleDeckCardItem>},
        {RoleDeckItem::ClassName, &engine::PrefabTypeList::Plain<RoleDeckItem>},
        {RoleDeckSelectGroup::ClassName, &engine::PrefabTypeList::Plain<RoleDeckSelectGroup>},
        {RoleDeckEditGroup::ClassName, &engine::PrefabTypeList::Plain<RoleDeckEditGroup>},
    });
    // The screen class goes through the UI framework's own registration call rather than the list
    // of parts above.
    UIFrameworkPrefabTypes::RegisterScreen<RoleDeckUI>();
}

}  // namespace quillfen
