// Spins its object about the world up axis at 100 degrees per second of frame
// time, keeping the x and z angles it started with. Decoration only.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace quillfen {

class Rotate : public engine::Component {
public:
    static constexpr std::string_view ClassName = "Rotate";
    static constexpr float kDegreesPerSecond = 100.0f;

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Rotate>(); }
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    engine::Vector3 angles_{};
};

}  // namespace quillfen
