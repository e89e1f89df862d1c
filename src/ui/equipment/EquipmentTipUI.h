// EquipmentTipUI: the read-only tooltip of one equipment row: name, "LV."
// level, description, effect and the group of the skill it grants (hidden
// when it grants none). It fades in when set up, places its panel at the given
// world position once the effect text has been fitted (pulled back so its top
// and right edges stay inside), and fades out and closes from its close
// control. Item views, role rows and shop offers open it by name.
//
// Template references: "frameCanvas" (a direct child of "Frame"), "nameTxt",
// "levelTxt", "desTxt", "effectTxt", "effectFitter", "skillGroup",
// "skillNameTxt", "skillDesTxt", "skillIconImg", "closeArea" (the pass-through
// view over the whole frame: a press beside the panel closes the tip and
// reaches the control beneath; the panel itself takes a press and keeps it).
#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/TextVerticalSizeFitter.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/EventThroughView.h"
#include "ui/widgets/IEquipmentTip.h"

namespace quillfen {

class EquipmentTipUI : public UIBase, public IEquipmentTip {
public:
    static constexpr std::string_view ClassName = "EquipmentTipUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void Update(float deltaSeconds) override;

    void Setup(const EquipmentCfg& cfg, engine::Vector3 worldPosition) override;
    void OnClickClose();

    // Test seam: the tip tests check the tip waits to be placed.
    bool PlacePending() const { return placePending_; }

    engine::ComponentRef<engine::CanvasGroup> frameCanvas;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Text> desTxt;
    engine::ComponentRef<engine::Text> effectTxt;
    engine::ComponentRef<TextVerticalSizeFitter> effectFitter;
    engine::NodeHandle skillGroup;
    engine::ComponentRef<engine::Text> skillNameTxt;
    engine::ComponentRef<engine::Text> skillDesTxt;
    engine::ComponentRef<engine::Image> skillIconImg;
    engine::ComponentRef<EventThroughView> closeArea;

private:
    void ShowAt(engine::Vector3 worldPosition);
    void PlacePanel();
    // The effect text took its height: the panel is placed at the next frame.
    void OnEffectResized();

    bool placePending_ = false;
    engine::Vector3 anchorPosition_{};
};

}  // namespace quillfen
