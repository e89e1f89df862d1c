/*
 * Shows loading progress on a bar and a label, darkens a cover image, and at the end fades that
 * cover away and closes the screen. The calls are meant to come in that order: UpdateProgress
 * repeatedly, then FadeClose once.
 */
#include "ui/framework/LoadUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"

namespace quillfen {

void LoadUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("bgGroup", bgGroup);
    r.Bind("loadBarSlider", loadBarSlider);
    r.Bind("loadPercentTxt", loadPercentTxt);
    r.Bind("initCorverImg", initCorverImg);
    r.Bind("loadBarFill", loadBarFill);
    if (engine::Slider* bar = loadBarSlider.Get()) bar->SetFillRect(loadBarFill.Get());
}

// The percentage is rounded down: 37.8 shows "37%" and sets the bar to 0.37. NaN counts as 0.
void LoadUI::UpdateProgress(float percent, float coverTime) {
    const float whole = std::floor(percent);
    // Held inside int before the conversion, so no percentage is undefined.
    const int p = std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -1.0e9f, 1.0e9f));
    if (engine::Slider* bar = loadBarSlider.Get()) bar->SetValueWithoutNotify(static_cast<float>(p) / 100.0f);
    if (engine::Text* text = loadPercentTxt.Get()) text->SetText(std::to_string(p) + "%");
    if (coverTime > 0.001f) {
        if (engine::Image* cover = initCorverImg.Get()) {
            // Each call blends from the cover's present colour, so repeated calls add up. A cover
            // time of 0.1 goes 40% of the remaining way to black, and 0.25 or more reaches it at
            // once.
            const float t = std::clamp(coverTime * 4.0f, 0.0f, 1.0f);
            cover->SetColor(engine::Color::Lerp(cover->GetColor(), engine::Color{0, 0, 0, 1}, t));
        }
    }
}

void LoadUI::FadeClose() {
    if (engine::Node* bg = bgGroup.Get()) bg->SetActive(false);
    engine::Image* cover = initCorverImg.Get();
    // With no cover there is no tween whose end could close the screen, so it closes here.
    if (!cover) {
        Close();
        return;
    }
    engine::ComponentRef<engine::Image> ref(cover);
    engine::ComponentRef<UIBase> self(this);
    engine::Tweens::ColorAlpha([ref] { return ref ? ref->GetColor() : engine::Color::Clear(); },
                               [ref](engine::Color c) {
                                   if (ref) ref->SetColor(c);
                               },
                               0.0f, kFadeSeconds)
        .SetTarget(cover)
        .SetLink(*cover)
        .OnComplete([self] {
            if (UIBase* screen = self.Get()) screen->Close();
        });
}

}  // namespace quillfen
