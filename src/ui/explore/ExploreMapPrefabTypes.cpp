/*
 * Registers factories for the map's node and edge items and for its two screens, after the widget,
 * layout and home types that their templates use.
 */
#include "ui/explore/ExploreMapPrefabTypes.h"

#include <memory>
#include <string>

#include "engine/prefab/PrefabRegistry.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/ExploreMapEdgeItem.h"
#include "ui/explore/ExploreMapNodeItem.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

// Leaves a name that is already registered as it is, so a repeated call changes nothing. T needs a
// ClassName and a default constructor; the factory ignores the prefab properties, as the items get
// their parts through BindReferences.
template <class T>
void RegisterItem() {
    if (engine::PrefabRegistry::IsRegistered(T::ClassName)) return;
    engine::PrefabRegistry::Register(std::string(T::ClassName),
                                     [](const engine::PrefabProperties&) { return std::make_shared<T>(); });
}

}  // namespace

void ExploreMapPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    LayoutPrefabTypes::Register();
    // The chapter cards.
    HomePrefabTypes::Register();
    RegisterItem<ExploreMapNodeItem>();
    RegisterItem<ExploreMapEdgeItem>();
    UIFrameworkPrefabTypes::RegisterScreen<ExploreMapUI>();
    UIFrameworkPrefabTypes::RegisterScreen<ChapterSelectUI>();
}

}  // namespace quillfen
