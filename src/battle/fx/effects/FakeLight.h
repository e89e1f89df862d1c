// The fake-shadow values of a scene ("shadowHight", "shadowColor",
// "shadowDir"), read from its prefab data. A renderer that draws the fake
// shadows reads them from the scene's light; none does yet.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class FakeLight : public engine::Component {
public:
    static constexpr std::string_view ClassName = "FakeLight";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;

    // Reads "shadowHight" (float), "shadowColor" ([r, g, b, a]) and "shadowDir" ([x, y, z, w]).
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    float shadowHight = 0.0f;
    engine::Color shadowColor{0, 0, 0, 0};
    std::array<float, 4> shadowDir{0, 0, 0, 0};
};

}  // namespace quillfen
