// FateDetailItem: one row of the battle's fate panels: the fate's icon (grey
// while no step is reached), its name, one pip per step with the reached
// steps filled, and "members/required" against the next step (or the reached
// one at the top). A tap asks for the fate's tooltip at the row through the
// event centre. The Button on its node calls OnClickFate. A row can be copied
// with its node (the fate panels clone one template row per shown fate).
//
// Template references: "icon", "countTxt", "nameTxt"; lists "levelList",
// "levelListFull" (pip i stands for step i).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "run/uievents/BattleUiEventSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class FateCfg;

class FateDetailItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "FateDetailItem";
    // (the fate's row, the row's world position): the battle opens the tooltip.
    static constexpr EventKey<TipRow, engine::Vector3, bool> ShowTipEvent = BattleUiEventSystem::SkillTipRequested;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // count: the side's distinct member roles; level: the highest reached
    // step (from 0), -1 for none. A level past the fate's steps is held at its top.
    void Setup(const FateCfg& fate, int count, int level);
    void OnClickFate();

    const FateCfg* Shown() const { return fateCfg_; }

    engine::ComponentRef<engine::Image> icon;
    engine::ComponentRef<engine::Text> countTxt;
    engine::ComponentRef<engine::Text> nameTxt;
    std::vector<engine::NodeHandle> levelList;
    std::vector<engine::NodeHandle> levelListFull;

private:
    ButtonBindings buttons_;
    const FateCfg* fateCfg_ = nullptr;
};

}  // namespace quillfen
