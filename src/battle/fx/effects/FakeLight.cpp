/*
 * Reads the shadow values from prefab properties and copies them to clones. Missing values fall
 * back to zero.
 */
#include "battle/fx/effects/FakeLight.h"

#include "engine/prefab/PrefabProperties.h"

namespace quillfen {

std::shared_ptr<engine::Component> FakeLight::Clone() const {
    auto copy = std::make_shared<FakeLight>();
    copy->shadowHight = shadowHight;
    copy->shadowColor = shadowColor;
    copy->shadowDir = shadowDir;
    return copy;
}

std::shared_ptr<engine::Component> FakeLight::FromProperties(const engine::PrefabProperties& properties) {
    auto light = std::make_shared<FakeLight>();
    light->shadowHight = properties.GetFloat("shadowHight", 0.0f);
    light->shadowColor = properties.GetColor("shadowColor", engine::Color(0, 0, 0, 0));
    // The direction is taken whole or not at all: [1, 0, 0] has three entries, so it only gives a
    // warning and all four components stay 0. The types are checked before the first write, so no
    // half-filled direction remains.
    if (properties.Has("shadowDir")) {
        const nlohmann::json& dir = properties.Json().at("shadowDir");
        bool valid = dir.is_array() && dir.size() == 4;
        for (std::size_t i = 0; valid && i < 4; ++i) valid = dir[i].is_number();
        if (valid) {
            for (std::size_t i = 0; i < 4; ++i) light->shadowDir[i] = dir[i].get<float>();
        } else {
            properties.Warn("shadowDir", "expected an array of four numbers");
        }
    }
    return light;
}

}  // namespace quillfen
