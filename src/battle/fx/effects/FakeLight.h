// Feeds the fake-shadow shaders: on start and every rendered frame it sets the
// global shader parameters "_shadowHight", "_shadowColor" and "_shadowDir"
// from its fields. Placed in the battle scene's data.
#pragma once

#include <memory>
#include <string_view>

#include "battle/fx/effects/ShaderGlobals.h"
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
    void Start() override { Apply(); }
    void Update(float /*deltaSeconds*/) override { Apply(); }

    // Reads "shadowHight" (float), "shadowColor" ([r, g, b, a]) and "shadowDir" ([x, y, z, w]).
    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    float shadowHight = 0.0f;
    engine::Color shadowColor{0, 0, 0, 0};
    ShaderGlobals::Vector4 shadowDir{0, 0, 0, 0};

private:
    void Apply() const;
};

}  // namespace quillfen
