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
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

using Factory = engine::PrefabRegistry::Factory;

template <class T>
Factory Part() {
    return [](const engine::PrefabProperties&) { return std::make_shared<T>(); };
}

template <class T>
Factory Screen() {
    return [](const engine::PrefabProperties& p) {
        auto screen = std::make_shared<T>();
        screen->ReadProperties(p);
        return screen;
    };
}

struct Entry {
    std::string_view name;
    Factory factory;
};

std::vector<Entry> Entries() {
    return {
        {EquipmentTipUI::ClassName, Screen<EquipmentTipUI>()},
        {EquipRoleUI::ClassName, Screen<EquipRoleUI>()},
        {EquipRoleItem::ClassName, Part<EquipRoleItem>()},
        {EquipmentBagUI::ClassName, Screen<EquipmentBagUI>()},
        {EquipmentBagShopGroup::ClassName, Part<EquipmentBagShopGroup>()},
        {EquipmentBagShopItem::ClassName, Part<EquipmentBagShopItem>()},
        {EquipmentDetailUI::ClassName, Screen<EquipmentDetailUI>()},
        {EquipmentChoseUI::ClassName, Screen<EquipmentChoseUI>()},
        {EquipmentSlotItem::ClassName, Part<EquipmentSlotItem>()},
    };
}

}  // namespace

void EquipmentPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    for (Entry& entry : Entries()) {
        if (!engine::PrefabRegistry::IsRegistered(entry.name)) {
            engine::PrefabRegistry::Register(std::string(entry.name), std::move(entry.factory));
        }
    }
}

std::vector<std::string> EquipmentPrefabTypes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

}  // namespace quillfen
