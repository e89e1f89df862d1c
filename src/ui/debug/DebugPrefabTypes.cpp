#include "ui/debug/DebugPrefabTypes.h"

#include <memory>

#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/InputField.h"
#include "ui/debug/BattleDebugUI.h"
#include "ui/debug/DebugUI.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

void DebugPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    if (!engine::PrefabRegistry::IsRegistered("InputField")) {
        engine::PrefabRegistry::Register("InputField", [](const engine::PrefabProperties& p) {
            auto field = std::make_shared<engine::InputField>();
            field->SetCharacterLimit(p.GetInt("characterLimit", 0));
            return field;
        });
    }
    UIFrameworkPrefabTypes::RegisterScreen<BattleDebugUI>();
    UIFrameworkPrefabTypes::RegisterScreen<DebugUI>();
}

}  // namespace quillfen
