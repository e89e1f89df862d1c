// CommonTipDescUI: a small text tip that explains a control. SetUp puts one
// corner of its frame on a point, fades it in and lets the text take the
// height it needs; the dismiss control fades it out and closes it. Owned by
// its node; opened through the UI manager (the unit detail panel in battle).
//
// Template references: "descFitter", "frameCanvas", "tipDesc", "closeBtn" (on
// the frame: a tap on the tip closes it), "closeArea" (the button over the
// whole screen, on a node that also carries the pass-through view: a press
// anywhere else closes the tip and reaches the control beneath, so the
// player's press is never spent on closing the tip alone). The area's button
// comes before the pass-through view on its node, so the tip is closing before
// the press reaches what lies beneath; a press there that opens the tip again
// (another element's button) keeps it open with the new text.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/TextVerticalSizeFitter.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class CommonTipDescUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "CommonTipDescUI";
    static constexpr float kFadeSeconds = 0.2f;
    // Below this alpha a fade-out is left to finish (and close the tip).
    static constexpr float kVisibleAlpha = 0.01f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    // Wires the dismiss controls, as the template names them.
    void Awake() override;

    // anchor 1..4: the frame's top-right, top-left, bottom-left or bottom-right
    // corner lands on the world position; other values keep the pivot.
    void SetUp(engine::Vector3 position, std::int32_t anchor, std::string_view textKey);
    void OnClickClose();

    engine::ComponentRef<TextVerticalSizeFitter> descFitter;
    engine::ComponentRef<engine::CanvasGroup> frameCanvas;
    engine::ComponentRef<engine::Text> tipDesc;
    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<engine::Button> closeArea;

private:
    ButtonBindings buttons_;
    void FadeFrame(float to, bool closeAtEnd);
};

}  // namespace quillfen
