#include "ui/explore/ExploreResultPrefabTypes.h"

#include "battle/fx/FxPrefabTypes.h"
#include "explore/ExploreServices.h"
#include "run/modes/ModeServices.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/TraderUI.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/roles/RolesPrefabTypes.h"
#include "ui/shop/ShopPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

void ExploreResultPrefabTypes::Register() {
    // The chips, views, statistics panel, reward lines and goods the templates place.
    WidgetPrefabTypes::Register();
    LayoutPrefabTypes::Register();
    RolesPrefabTypes::Register();
    HomePrefabTypes::Register();
    ShopPrefabTypes::Register();
    // The victory title's effect point.
    FxPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<ExploreResultUI>();
    UIFrameworkPrefabTypes::RegisterScreen<EndlessResultUI>();
    UIFrameworkPrefabTypes::RegisterScreen<TraderUI>();
}

void ExploreResultPrefabTypes::Install() {
    Register();
    // The mode or the trader system has opened the screen by name just before; one that did not open is left alone.
    ModeServices::Handlers modes = ModeServices::Get();
    modes.showExploreResult = [](bool win) {
        if (ExploreResultUI* screen = UIManager::Get<ExploreResultUI>()) screen->Setup(win);
    };
    modes.showEndlessResult = [](const EndlessData& data) {
        if (EndlessResultUI* screen = UIManager::Get<EndlessResultUI>()) screen->Setup(data);
    };
    ModeServices::SetHandlers(std::move(modes));
    ExploreServices::Handlers explore = ExploreServices::Get();
    explore.showTrader = [](const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor) {
        if (TraderUI* screen = UIManager::Get<TraderUI>()) screen->Setup(trader, goods, priceFactor);
    };
    ExploreServices::SetHandlers(std::move(explore));
}

}  // namespace quillfen
