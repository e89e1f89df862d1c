/*
 * Fills the prefab registry with what the equipment UI needs, so that templates can create its
 * components by class name. Register runs the shared widgets' registration, then hands the five
 * screens to the UI framework. The four smaller parts go straight into the registry, each with a
 * factory built by Part.
 */
#include "ui/equipment/EquipmentPrefabTypes.h"

#include <functional>
#include <memory>
#include <string_view>

#include "engine/prefab/PrefabRegistry.h"
#include "ui/equipment/EquipRoleItem.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/equipment/EquipmentBagShopGroup.h"
#include "ui/equipment/EquipmentBagShopItem.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/equipment/EquipmentChoseUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentSlotItem.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

using Factory = engine::PrefabRegistry::Factory;

// The factory ignores the prefab's properties and makes a fresh component at each call.
template <class T>
Factory Part() {
    return [](const engine::PrefabProperties&) { return std::make_shared<T>(); };
}

// The name is a view of a class's constexpr ClassName, so it stays valid for the whole program.
struct Entry {
    std::string_view name;
    Factory factory;
};

// The parts the screens' templates place; the screens themselves register as screens, so the
// framework's list of screens (the screen tests', the game-through coverage's) holds them.
std::vector<Entry> Parts() {
    return {
        {EquipRoleItem::ClassName, Part<EquipRoleItem>()},
        {EquipmentBagShopGroup::ClassName, Part<EquipmentBagShopGroup>()},
        {EquipmentBagShopItem::ClassName, Part<EquipmentBagShopItem>()},
        {EquipmentSlotItem::ClassName, Part<EquipmentSlotItem>()},
    };
}

}  // namespace

void EquipmentPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<EquipmentTipUI>();
    UIFrameworkPrefabTypes::RegisterScreen<EquipRoleUI>();
    UIFrameworkPrefabTypes::RegisterScreen<EquipmentBagUI>();
    UIFrameworkPrefabTypes::RegisterScreen<EquipmentDetailUI>();
    UIFrameworkPrefabTypes::RegisterScreen<EquipmentChoseUI>();
    for (Entry& entry : Parts()) {
        // A name already taken keeps its first factory, so a second Register call adds no part
        // again. The factory can be moved out because Parts() builds a new list for every call.
        if (!engine::PrefabRegistry::IsRegistered(entry.name)) {
            engine::PrefabRegistry::Register(std::string(entry.name), std::move(entry.factory));
        }
    }
}

}  // namespace quillfen
