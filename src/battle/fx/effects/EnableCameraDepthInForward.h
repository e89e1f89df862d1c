// Makes the camera on its own node render a depth texture, so that effect
// shaders can read the scene depth in forward rendering. A camera that already
// renders any depth texture is left as it is.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace quillfen {

class EnableCameraDepthInForward : public engine::Component {
public:
    static constexpr std::string_view ClassName = "EnableCameraDepthInForward";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<EnableCameraDepthInForward>(); }
    void Start() override;
};

}  // namespace quillfen
