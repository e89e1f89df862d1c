// Scales a root canvas to the screen: at a constant pixel size, or from a
// reference resolution, blending between fitting the width (match 0) and the
// height (match 1) on a logarithmic scale, so a screen twice as wide and half
// as high as the reference gives scale 1 at match 0.5. The screens choose the
// match from the display's aspect; the scaler only applies it. Sits on the
// root canvas's node; the canvas reads it in UpdateCanvases.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

// Final: the canvas finds it by its type name (a subclass could name itself otherwise).
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    std::string_view TypeName() const override { return "CanvasScaler"; }
    std::shared_ptr<Component> Clone() const override;

    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    // Sizes below one unit are refused with a warning.
    void SetReferenceResolution(Vector2 reference);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);

    // Canvas units to screen pixels for a screen of this size.
    float ComputeScaleFactor(Vector2 screen) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1280.0f, 720.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

}  // namespace quillfen::engine
