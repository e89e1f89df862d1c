/*
 * Makes the dialog screens and their result groups known to the prefab registry by class name, and
 * gives those screens their way to the running battle's dialog system. Register has to run before
 * a prefab that names one of these types is built. The lookup keeps no state of its own.
 */
#include "ui/explore/ExploreDialogScreens.h"

#include <memory>

#include "battle/world/BattleMono.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "ui/explore/DialogResultUI.h"
#include "ui/explore/DialogUI.h"
#include "ui/explore/ResultSelectGroups.h"
#include "ui/explore/ResultShowGroups.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

template <class T>
void RegisterGroup() {
    // The check lets Register run repeatedly without registering a group twice. The factory
    // ignores the prefab's properties and makes a new group on each call.
    if (engine::PrefabRegistry::IsRegistered(T::ClassName)) return;
    engine::PrefabRegistry::Register(std::string(T::ClassName),
                                     [](const engine::PrefabProperties&) { return std::make_shared<T>(); });
}

// A row or column that keeps its children's own sizes, centred: the option
// buttons, the candidate views and the stars stand in it. Property: spacing.
}  // namespace

void ExploreDialogScreens::Register() {
    // The groups place role and item views.
    WidgetPrefabTypes::Register();
    LayoutPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<DialogUI>();
    UIFrameworkPrefabTypes::RegisterScreen<DialogResultUI>();
    RegisterGroup<ResultResourceGroup>();
    RegisterGroup<ResultAddHonorGroup>();
    RegisterGroup<ResultRandomRoleGroup>();
    RegisterGroup<ResultSelectRoleGroup>();
    RegisterGroup<ResultSelectRoleRewardGroup>();
    RegisterGroup<ResultSelectEquipmentGroup>();
}

std::vector<std::string> ExploreDialogScreens::PrefabTypeNames() {
    // Kept by hand in step with Register: a screen or group added there needs its name here as
    // well. The types from the shared widget and layout registrations are not listed.
    return {std::string(DialogUI::ClassName),
            std::string(DialogResultUI::ClassName),
            std::string(ResultResourceGroup::ClassName),
            std::string(ResultAddHonorGroup::ClassName),
            std::string(ResultRandomRoleGroup::ClassName),
            std::string(ResultSelectRoleGroup::ClassName),
            std::string(ResultSelectRoleRewardGroup::ClassName),
            std::string(ResultSelectEquipmentGroup::ClassName)};
}

ExploreDialogSystem* ExploreDialogScreens::DialogSystem() {
    // Nothing is cached, so callers get the system of the battle running at that moment and must
    // check for null before using it.
    return BattleRuntime::GetOptionalSystem<ExploreDialogSystem>();
}

}  // namespace quillfen
