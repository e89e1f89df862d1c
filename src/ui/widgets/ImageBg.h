// ImageBg: a draggable image that drives the scene's drag arrow (Arrow):
// a drag that starts on it shows the arrow at the image's position, the
// arrow follows the pointer while the drag lasts and hides when it ends.
// Positions are compared in screen pixels, as on the overlay canvases.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen {

class ImageBg : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    static constexpr std::string_view ClassName = "ImageBg";

    std::string_view TypeName() const override { return ClassName; }
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
};

}  // namespace quillfen
