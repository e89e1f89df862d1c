// Spins its object about its own z axis at `speed` degrees per second of frame
// time. Decoration only.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class Rotating : public engine::Component {
public:
    static constexpr std::string_view ClassName = "Rotating";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;
    void Update(float deltaSeconds) override;

    // Reads "speed" (degrees per second).
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    float speed = 90.0f;
};

}  // namespace quillfen
