/*
 * Makes the shop's components and screens known to the prefab registry by name. Most components
 * are simply default-constructed, while the offer slot and the card row also read properties from
 * the template. Entries is the one list behind both Register and Names; the screens are registered
 * separately, so Names does not report them.
 */
#include "ui/shop/ShopPrefabTypes.h"

#include <memory>

#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/shop/CardUnpackUI.h"
#include "ui/shop/HomeShopConfirmUI.h"
#include "ui/shop/HomeShopItem.h"
#include "ui/shop/HomeShopUI.h"
#include "ui/shop/ShopCardGroup.h"
#include "ui/shop/ShopCardItem.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/TraderItem.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

using Factory = engine::PrefabRegistry::Factory;

// For types that take no properties from the template; their references are bound later.
template <class T>
Factory Plain() {
    return [](const engine::PrefabProperties&) { return std::make_shared<T>(); };
}

std::shared_ptr<engine::Component> MakeShopItem(const engine::PrefabProperties& p) {
    auto item = std::make_shared<ShopItem>();
    if (!p.Has("nameColors")) return item;
    const nlohmann::json& list = p.Json().at("nameColors");
    // The whole list is checked before any colour is stored, and ok never turns true again once
    // false. With [[1, 0, 0, 1], [1, 0, 0]] the second entry fails the size test, so the item gets
    // no colours at all rather than the first one.
    bool ok = list.is_array();
    for (const nlohmann::json& c : ok ? list : nlohmann::json::array()) {
        ok = ok && c.is_array() && c.size() == 4;
        for (const nlohmann::json& v : ok ? c : nlohmann::json::array()) ok = ok && v.is_number();
    }
    if (!ok) {
        p.Warn("nameColors", "expected an array of [r, g, b, a] colours");
        return item;
    }
    for (const nlohmann::json& c : list) {
        item->nameColors.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
    }
    return item;
}

std::shared_ptr<engine::Component> MakeCardGroup(const engine::PrefabProperties& p) {
    auto group = std::make_shared<ShopCardGroup>();
    // The component's own default stands in when the property is absent.
    group->cardSapce = p.GetFloat("cardSapce", group->cardSapce);
    return group;
}

struct Entry {
    std::string_view name;
    Factory factory;
};

// Builds a new list on each call, so Register can move the factories out without emptying what
// Names reads.
std::vector<Entry> Entries() {
    return {
        {ShopItem::ClassName, &MakeShopItem},         {ShopFateItem::ClassName, Plain<ShopFateItem>()},
        {TraderItem::ClassName, Plain<TraderItem>()}, {HomeShopItem::ClassName, Plain<HomeShopItem>()},
        {ShopCardGroup::ClassName, &MakeCardGroup},   {ShopCardItem::ClassName, Plain<ShopCardItem>()},
    };
}

}  // namespace

void ShopPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    for (Entry& entry : Entries()) {
        // Names already registered are skipped, so a repeated call does not register these
        // components twice.
        if (!engine::PrefabRegistry::IsRegistered(entry.name)) {
            engine::PrefabRegistry::Register(std::string(entry.name), std::move(entry.factory));
        }
    }
    LayoutPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<HomeShopUI>();
    UIFrameworkPrefabTypes::RegisterScreen<HomeShopConfirmUI>();
    UIFrameworkPrefabTypes::RegisterScreen<CardUnpackUI>();
}

std::vector<std::string> ShopPrefabTypes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

}  // namespace quillfen
