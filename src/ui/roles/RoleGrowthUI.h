// RoleGrowthUI: one role of the collection in depth: its name with the
// player's collection level, its cost, the property panel, the active skill
// and fates, the radar chart, the model (turned by dragging) and a column of
// star views, one per star row of the role. Tapping a star view brings it to
// the centre slot and shows that star's properties, skill, fates and model;
// the name and cost keep showing the first star. The screen only shows: it
// changes no player data. The units screen's role panel and the card-pack
// screen's cards open it and call Setup with a role's first-star row.
//
// Template references: "closeBtn", "nameTxt", "priceTxt", "propretyGroup",
// "skillGroup", "raderView", "roleModelPoint" (holding the three show effects
// "effect_showStart", "effect_showLight", "effect_showEmbrace"),
// "rolePortrait" (the role's picture where its model stands, see
// RoleModelLoader), "modelRotatiionView", "roleViewTmpl", "roleLevelBtnGroup",
// "levelSelect".
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class ModelRotationView;
class RadarView;
class RoleCfg;
class RolePropretyGroup;
class RoleSkillGroup;
class RoleView;

class RoleGrowthUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "RoleGrowthUI";
    static constexpr float kStarMoveSeconds = 0.2f;
    static constexpr std::array<std::string_view, 3> kShowEffectNames = {"effect_showStart", "effect_showLight",
                                                                         "effect_showEmbrace"};

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    // Fills the screen for a role from its first-star row (again: the star column starts afresh).
    void Setup(const RoleCfg& role);
    // The star views' click callback; `picked` is the view's row. Always true.
    bool OnLevelViewClicked(engine::Node* node, const RoleCfg* picked);

    // Where star view k stands: the centre first, then below and above by turns, each ring further right and out.
    static engine::Vector3 SlotPosition(int k);

    const RoleCfg* Role() const { return role_; }
    // Test seam: the growth tests read the level views and the model shown.
    const std::vector<engine::NodeHandle>& LevelViews() const { return levelViews_; }
    engine::Node* Model() const { return model_.Get(); }
    // Test seam: the growth tests check the level-up effects were found.
    bool ShowEffectsFound() const { return effectsFound_; }

    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Text> priceTxt;
    engine::ComponentRef<RolePropretyGroup> propretyGroup;
    engine::ComponentRef<RoleSkillGroup> skillGroup;
    engine::ComponentRef<RadarView> raderView;
    engine::NodeHandle roleModelPoint;
    engine::ComponentRef<engine::Image> rolePortrait;
    engine::ComponentRef<ModelRotationView> modelRotatiionView;
    engine::ComponentRef<RoleView> roleViewTmpl;
    engine::NodeHandle roleLevelBtnGroup;
    engine::NodeHandle levelSelect;

private:
    void RefreshRole();
    // One model of the star on show at the model point (the previous one goes first), bound to the drag
    // area, with the role's picture over its place.
    void LoadModel();
    // Puts the model and its descendants on the UI layer.
    void SetLayerRecursive(engine::Node& model) const;
    // The centred star's marker comes back once a star's move has ended.
    void ShowLevelSelect();
    void PlayShowEffects();
    void PlayEffect(engine::Node& effect) const;
    void BuildLevelViews();
    engine::Routine ShowEffectsRoutine();

    const RoleCfg* role_ = nullptr;
    engine::NodeHandle model_;
    std::vector<engine::NodeHandle> levelViews_;
    std::vector<engine::Vector3> levelSlots_;
    std::array<engine::NodeHandle, 3> showEffects_{};
    bool effectsFound_ = false;
    engine::RoutineHandle effectsRoutine_;
    int selectedIndex_ = 0;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
