#include "ui/roles/DeckScreenPrefabTypes.h"

#include <memory>
#include <string>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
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
namespace {

template <class T>
void RegisterPlain() {
    if (engine::PrefabRegistry::IsRegistered(T::ClassName)) return;
    engine::PrefabRegistry::Register(std::string(T::ClassName),
                                     [](const engine::PrefabProperties&) { return std::make_shared<T>(); });
}

}  // namespace

void DeckScreenPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    LayoutPrefabTypes::Register();
    if (!engine::PrefabRegistry::IsRegistered("Toggle")) {
        engine::PrefabRegistry::Register("Toggle", [](const engine::PrefabProperties& p) {
            auto toggle = std::make_shared<engine::Toggle>();
            toggle->SetIsOnWithoutNotify(p.GetBool("isOn", false));
            return toggle;
        });
    }
    if (!engine::PrefabRegistry::IsRegistered("InputField")) {
        engine::PrefabRegistry::Register("InputField", [](const engine::PrefabProperties& p) {
            auto field = std::make_shared<engine::InputField>();
            const int limit = p.GetInt("characterLimit", 0);
            if (limit > 0) field->SetCharacterLimit(limit);
            return field;
        });
    }
    RegisterPlain<RoleDeckFateItem>();
    RegisterPlain<RoleDeckRoleItem>();
    RegisterPlain<RoleDeckRareItem>();
    RegisterPlain<RoleDeckCardItem>();
    RegisterPlain<RoleDeckItem>();
    RegisterPlain<RoleDeckSelectGroup>();
    RegisterPlain<RoleDeckEditGroup>();
    UIFrameworkPrefabTypes::RegisterScreen<RoleDeckUI>();
}

}  // namespace quillfen
