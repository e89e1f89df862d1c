/*
 * Copies an image's settings, keeps its fill amount in range and passes its sprite and fill to the
 * draw item.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/DrawItem.h"

namespace quillfen::engine {

std::shared_ptr<Component> Image::Clone() const {
    auto c = std::make_shared<Image>();
    CopyGraphicTo(*c);
    c->sprite_ = sprite_;
    c->type_ = type_;
    c->fillMethod_ = fillMethod_;
    c->fillAmount_ = fillAmount_;
    c->fillOrigin_ = fillOrigin_;
    c->fillClockwise_ = fillClockwise_;
    return c;
}

void Image::SetFillAmount(float amount) {
    // NaN needs its own test, since std::clamp would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::FillDrawItem(DrawItem& item) const {
    item.kind = DrawKind::Image;
    item.sprite = sprite_;
    item.imageType = type_;
    item.fillMethod = fillMethod_;
    // Other image types report a full amount, so a stored fill cuts nothing until the type is
    // Filled.
    item.fillAmount = type_ == ImageType::Filled ? fillAmount_ : 1.0f;
    item.fillOrigin = fillOrigin_;
    item.fillClockwise = fillClockwise_;
}

}  // namespace quillfen::engine
