#include "ui/roles/RolesPrefabTypes.h"

#include <memory>
#include <string>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/roles/FateDetailItem.h"
#include "ui/roles/ResultStatisticsGroup.h"
#include "ui/roles/RoleDetailSkillItem.h"
#include "ui/roles/RolePropretyGroup.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/RoleUpgradePropertyLine.h"
#include "ui/roles/TalentItem.h"
#include "ui/roles/TalentMainUI.h"
#include "ui/roles/TalentUpgradeUI.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

template <class T>
void RegisterPlain() {
    if (engine::PrefabRegistry::IsRegistered(T::ClassName)) return;
    engine::PrefabRegistry::Register(std::string(T::ClassName),
                                     [](const engine::PrefabProperties&) { return std::make_shared<T>(); });
}

engine::TextAnchor ChildAlignment(const engine::PrefabProperties& p) {
    static constexpr std::pair<std::string_view, engine::TextAnchor> kNames[] = {
        {"UpperLeft", engine::TextAnchor::UpperLeft},       {"UpperCenter", engine::TextAnchor::UpperCenter},
        {"UpperRight", engine::TextAnchor::UpperRight},     {"MiddleLeft", engine::TextAnchor::MiddleLeft},
        {"MiddleCenter", engine::TextAnchor::MiddleCenter}, {"MiddleRight", engine::TextAnchor::MiddleRight},
        {"LowerLeft", engine::TextAnchor::LowerLeft},       {"LowerCenter", engine::TextAnchor::LowerCenter},
        {"LowerRight", engine::TextAnchor::LowerRight},
    };
    const std::string name = p.GetString("childAlignment", "UpperLeft");
    for (const auto& [text, anchor] : kNames) {
        if (name == text) return anchor;
    }
    p.Warn("childAlignment", "is not an alignment name");
    return engine::TextAnchor::UpperLeft;
}

template <class T>
void RegisterLine(std::string_view name) {
    if (engine::PrefabRegistry::IsRegistered(name)) return;
    engine::PrefabRegistry::Register(std::string(name), [](const engine::PrefabProperties& p) {
        auto group = std::make_shared<T>();
        group->SetSpacing(p.GetFloat("spacing", 0.0f));
        group->SetChildAlignment(ChildAlignment(p));
        group->SetChildControlWidth(p.GetBool("childControlWidth", false));
        group->SetChildControlHeight(p.GetBool("childControlHeight", false));
        group->SetChildForceExpandWidth(p.GetBool("childForceExpandWidth", false));
        group->SetChildForceExpandHeight(p.GetBool("childForceExpandHeight", false));
        return group;
    });
}

// The layout groups and the clipping mask the talent screens' templates carry (any template may use them).
void RegisterLayoutGroups() {
    RegisterLine<engine::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterLine<engine::VerticalLayoutGroup>("VerticalLayoutGroup");
    if (!engine::PrefabRegistry::IsRegistered("RectMask2D")) {
        engine::PrefabRegistry::Register(
            "RectMask2D", [](const engine::PrefabProperties&) { return std::make_shared<engine::RectMask2D>(); });
    }
    if (engine::PrefabRegistry::IsRegistered("GridLayoutGroup")) return;
    engine::PrefabRegistry::Register("GridLayoutGroup", [](const engine::PrefabProperties& p) {
        auto grid = std::make_shared<engine::GridLayoutGroup>();
        grid->SetCellSize(p.GetVector2("cellSize", grid->CellSize()));
        grid->SetSpacing(p.GetVector2("spacing", grid->Spacing()));
        grid->SetChildAlignment(ChildAlignment(p));
        const int columns = p.GetInt("columns", 0);
        if (columns > 0) {
            grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            grid->SetConstraintCount(columns);
        }
        return grid;
    });
}

}  // namespace

void RolesPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    RegisterLayoutGroups();
    RegisterPlain<RolePropretyGroup>();
    RegisterPlain<RoleUpgradePropertyLine>();
    RegisterPlain<RoleDetailSkillItem>();
    RegisterPlain<RoleSkillGroup>();
    RegisterPlain<FateDetailItem>();
    RegisterPlain<ResultStatisticsGroup>();
    RegisterPlain<TalentItem>();
    UIFrameworkPrefabTypes::RegisterScreen<TalentUpgradeUI>();
    UIFrameworkPrefabTypes::RegisterScreen<TalentMainUI>();
}

}  // namespace quillfen
