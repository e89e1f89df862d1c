// A sprite (or a plain colour when it has none) drawn over its rectangle,
// optionally cut by a fill amount (bars, cooldown wipes). The sprite is data
// (atlas + name); the window backend looks up the pixels.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/SpriteRef.h"

namespace quillfen::engine {

class Image : public Graphic {
public:
    std::string_view TypeName() const override { return "Image"; }
    std::shared_ptr<Component> Clone() const override;

    const SpriteRef& Sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) {
        sprite_ = std::move(sprite);
        SetVerticesDirty();
    }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) {
        type_ = type;
        SetVerticesDirty();
    }
    // Test seam: the fill tests draw the fills no prefab asks for.
    void SetFillMethod(FillMethod method) {
        fillMethod_ = method;
        SetVerticesDirty();
    }
    // Test seam: the fill tests read the clamped amount back.
    float FillAmount() const { return fillAmount_; }

    // Clamped to [0, 1]; not a number reads 0.
    void SetFillAmount(float amount);
    void SetFillOrigin(int origin) {
        fillOrigin_ = origin;
        SetVerticesDirty();
    }
    void SetFillClockwise(bool clockwise) {
        fillClockwise_ = clockwise;
        SetVerticesDirty();
    }

    void FillDrawItem(DrawItem& item) const override;

private:
    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace quillfen::engine
