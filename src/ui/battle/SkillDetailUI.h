// SkillDetailUI: the floating box that explains one skill or one fate: name,
// description, effect text and, for a skill with a cooldown, a cooldown line.
// An open tooltip is reused: a second request refills and moves it. A request
// either places the box at once with its pivot on the given point, or (fitting
// in the frame) places it once its texts have their height, hung below the
// point when it would cross the top edge and left of it when it would cross
// the right edge, so it stays on screen.
//
// The box stacks its texts itself: each active text takes its preferred
// height at the box's width, the box takes their sum, on the frame after a
// request (when the texts are laid out).
//
// Template references: "skillCanvasGroup" (the box, under "Frame", anchored
// at the frame's top-right corner with its pivot at its bottom-left corner),
// "skillNameTxt", "skillDecTxt", "skillEffectTxt", "cdTxt", "closeBtn" (on the
// box: a tap on the tip closes it), "closeArea" (the pass-through view over the
// whole frame: a press anywhere else closes the tip and reaches the control
// beneath, so the player's press is never spent on closing the tip alone).
#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/EventThroughView.h"

namespace quillfen {

class FateCfg;
class SkillCfg;

class SkillDetailUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "SkillDetailUI";
    static constexpr std::string_view CoolDownKey = "UI_CoolDown";
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float Padding = 16.0f;
    static constexpr float Spacing = 8.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void Update(float deltaSeconds) override;

    void SetupSkill(const SkillCfg& skill, engine::Vector3 position, bool fitInFrame);
    void SetupFate(const FateCfg& fate, engine::Vector3 position, bool fitInFrame);
    void OnClickClose();

    // Opens the tooltip (or takes the open one) and sets it up.
    static void ShowSkill(const SkillCfg& skill, engine::Vector3 position, bool fitInFrame);
    static void ShowFate(const FateCfg& fate, engine::Vector3 position, bool fitInFrame);

    // Test seam: the skill detail tests check the panel waits to be placed.
    bool RepositionPending() const { return repositionPending; }

    engine::ComponentRef<engine::CanvasGroup> skillCanvasGroup;
    engine::ComponentRef<engine::Text> skillNameTxt;
    engine::ComponentRef<engine::Text> skillDecTxt;
    engine::ComponentRef<engine::Text> skillEffectTxt;
    engine::ComponentRef<engine::Text> cdTxt;
    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<EventThroughView> closeArea;

private:
    ButtonBindings buttons_;
    void ShowTexts(const std::string& name, const std::string& desc, const std::string& detail);
    void Place(engine::Vector3 position, bool fit);
    void LayoutBox();
    void Reposition();
    // The box is placed with its fitting on the next frame, once its texts have their height.
    void RequestReposition();

    engine::Vector3 anchorPosition{};
    bool fitInFrame = false;
    bool repositionPending = false;
};

}  // namespace quillfen
