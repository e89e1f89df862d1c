// LoadUI: the loading screen of a scene change. The scene loader feeds it the
// shown percentage (bar and "37%") and, once that is 100, the cover time that
// darkens the cover image to black; FadeClose then hides the bar and fades
// the cover out over the new scene before the screen closes. The bar's fill
// stretches with the value. Owned by its
// node; opened through the UI manager by the scene loader.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class LoadUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "LoadUI";
    static constexpr float kFadeSeconds = 0.25f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    void UpdateProgress(float percent, float coverTime);
    void FadeClose();

    engine::NodeHandle bgGroup;
    engine::ComponentRef<engine::Slider> loadBarSlider;
    // The bar's fill, stretched by the slider to the shown value.
    engine::ComponentRef<engine::RectTransform> loadBarFill;
    engine::ComponentRef<engine::Text> loadPercentTxt;
    engine::ComponentRef<engine::Image> initCorverImg;
};

}  // namespace quillfen
