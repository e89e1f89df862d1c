// RoundResultUI: the banner that shows whether the fight just ended was won or
// lost. It plays the same timed sequence as the fight start banner and closes
// itself; the battle mode opens it when a fight is settled and sets it up in
// the same call (Show).
//
// Template references: "canvasGroup" (the banner's body), "winGroup",
// "loseGroup" (the content of each outcome; exactly one is shown), "lifeLostTxt" (under the defeat: the
// life the fight cost).
#pragma once

#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class RoundResultUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "RoundResultUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    void Setup(bool win);
    // Opens the banner (or takes the open one) and sets it up.
    static void Show(bool win);

    engine::ComponentRef<engine::CanvasGroup> canvasGroup;
    engine::NodeHandle winGroup;
    engine::NodeHandle loseGroup;
    engine::ComponentRef<engine::Text> lifeLostTxt;
};

}  // namespace quillfen
