/*
 * Registers makers that build layout groups and a clipping mask from a template's properties.
 * Register checks each name first, so a second call changes nothing and a maker already registered
 * under a name stays in place. The line groups share one template function, and these and the grid
 * read their alignment through the same name table.
 */
#include "ui/framework/LayoutPrefabTypes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace quillfen {
namespace {

// Names must match exactly, case included: "MiddleLeft" is found, while "middleleft" gives a
// warning and the fallback.
engine::TextAnchor ChildAlignment(const engine::PrefabProperties& p, engine::TextAnchor fallback) {
    static constexpr std::pair<std::string_view, engine::TextAnchor> kNames[] = {
        {"UpperLeft", engine::TextAnchor::UpperLeft},       {"UpperCenter", engine::TextAnchor::UpperCenter},
        {"UpperRight", engine::TextAnchor::UpperRight},     {"MiddleLeft", engine::TextAnchor::MiddleLeft},
        {"MiddleCenter", engine::TextAnchor::MiddleCenter}, {"MiddleRight", engine::TextAnchor::MiddleRight},
        {"LowerLeft", engine::TextAnchor::LowerLeft},       {"LowerCenter", engine::TextAnchor::LowerCenter},
        {"LowerRight", engine::TextAnchor::LowerRight},
    };
    // An absent property is normal and takes the fallback silently; only a name that is present
    // but unknown is warned about.
    if (!p.Has("childAlignment")) return fallback;
    const std::string name = p.GetString("childAlignment", "");
    for (const auto& [text, anchor] : kNames) {
        if (name == text) return anchor;
    }
    p.Warn("childAlignment", "is not an alignment name");
    return fallback;
}

// Serves any group type T that has these spacing, alignment, control and expand setters. Every
// property is optional: without them the group has no spacing, centres its children and neither
// controls nor expands their size.
template <class T>
void RegisterLine(std::string_view name) {
    if (engine::PrefabRegistry::IsRegistered(name)) return;
    engine::PrefabRegistry::Register(std::string(name), [](const engine::PrefabProperties& p) {
        auto group = std::make_shared<T>();
        group->SetSpacing(p.GetFloat("spacing", 0.0f));
        group->SetChildAlignment(ChildAlignment(p, engine::TextAnchor::MiddleCenter));
        group->SetChildControlWidth(p.GetBool("childControlWidth", false));
        group->SetChildControlHeight(p.GetBool("childControlHeight", false));
        group->SetChildForceExpandWidth(p.GetBool("childForceExpandWidth", false));
        group->SetChildForceExpandHeight(p.GetBool("childForceExpandHeight", false));
        return group;
    });
}

}  // namespace

void LayoutPrefabTypes::Register() {
    RegisterLine<engine::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterLine<engine::VerticalLayoutGroup>("VerticalLayoutGroup");
    if (!engine::PrefabRegistry::IsRegistered("RectMask2D")) {
        engine::PrefabRegistry::Register(
            "RectMask2D", [](const engine::PrefabProperties&) { return std::make_shared<engine::RectMask2D>(); });
    }
    // This return ends the whole function, so a type registered further down would be skipped
    // whenever the grid is already known.
    if (engine::PrefabRegistry::IsRegistered("GridLayoutGroup")) return;
    engine::PrefabRegistry::Register("GridLayoutGroup", [](const engine::PrefabProperties& p) {
        auto grid = std::make_shared<engine::GridLayoutGroup>();
        // The new grid's own cell size and spacing serve as defaults, so a template that leaves
        // them out keeps the toolkit's values.
        grid->SetCellSize(p.GetVector2("cellSize", grid->CellSize()));
        grid->SetSpacing(p.GetVector2("spacing", grid->Spacing()));
        grid->SetChildAlignment(ChildAlignment(p, engine::TextAnchor::MiddleCenter));
        const int columns = p.GetInt("columns", 0);
        // A count of 4 fixes the grid at four columns; zero, a negative count or none leaves its
        // constraint as it was made.
        if (columns > 0) {
            grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            grid->SetConstraintCount(columns);
        }
        return grid;
    });
}

}  // namespace quillfen
