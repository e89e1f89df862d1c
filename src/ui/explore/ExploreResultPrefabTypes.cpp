#include "ui/explore/ExploreResultPrefabTypes.h"

#include "battle/fx/FxPrefabTypes.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/TraderUI.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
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

}  // namespace quillfen
