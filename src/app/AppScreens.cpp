#include "app/AppScreens.h"

#include "ui/battle/BattleRoundPrefabTypes.h"
#include "ui/battle/BattleStatusPrefabTypes.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

void AppScreens::Register() {
    // The widgets first: the other areas' templates are built of them.
    WidgetPrefabTypes::Register();
    BattleStatusPrefabTypes::Register();
    BattleRoundPrefabTypes::Register();
    EquipmentPrefabTypes::Register();
    ExploreDialogScreens::Install();
}

}  // namespace quillfen
