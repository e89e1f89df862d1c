#include "ui/roles/RoleScreenPrefabTypes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/home/HomeServices.h"
#include "ui/roles/CustomCardGroup.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/GetNewRoleUI.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleUpgradeUI.h"
#include "ui/roles/RolesPrefabTypes.h"

namespace quillfen {

void RoleScreenPrefabTypes::Register() {
    RolesPrefabTypes::Register();
    if (!engine::PrefabRegistry::IsRegistered(DeckSelectDeckItem::ClassName)) {
        engine::PrefabRegistry::Register(
            std::string(DeckSelectDeckItem::ClassName),
            [](const engine::PrefabProperties&) { return std::make_shared<DeckSelectDeckItem>(); });
    }
    if (!engine::PrefabRegistry::IsRegistered(CustomCardGroup::ClassName)) {
        engine::PrefabRegistry::Register(std::string(CustomCardGroup::ClassName), &CustomCardGroup::FromProperties);
    }
    UIFrameworkPrefabTypes::RegisterScreen<DeckSelectUI>();
    UIFrameworkPrefabTypes::RegisterScreen<RoleGrowthUI>();
    UIFrameworkPrefabTypes::RegisterScreen<RoleUpgradeUI>();
    UIFrameworkPrefabTypes::RegisterScreen<GetNewRoleUI>();
}

void RoleScreenPrefabTypes::Install() {
    Register();
    HomeServices::Handlers home = HomeServices::Get();
    home.setupDeckSelect = [](UIBase& screen, GameMode mode, std::function<void()> onStart) {
        if (auto* deckSelect = dynamic_cast<DeckSelectUI*>(&screen)) deckSelect->Setup(std::move(onStart), mode);
    };
    HomeServices::SetHandlers(std::move(home));
}

void RoleScreenPrefabTypes::RemoveSeams() {
    HomeServices::Handlers home = HomeServices::Get();
    home.setupDeckSelect = {};
    HomeServices::SetHandlers(std::move(home));
}

}  // namespace quillfen
