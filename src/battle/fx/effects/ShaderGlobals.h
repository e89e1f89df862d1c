// The global shader parameters, set by name for all materials (the fake
// shadow values of FakeLight). Process-wide; the renderer reads them each
// frame. Main thread only.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace quillfen {

class ShaderGlobals {
public:
    using Vector4 = std::array<float, 4>;

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalColor(std::string_view name, engine::Color value);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    // The value last set under the name, or none.
    static std::optional<float> GetGlobalFloat(std::string_view name);
    static std::optional<engine::Color> GetGlobalColor(std::string_view name);
    static std::optional<Vector4> GetGlobalVector(std::string_view name);
    // Forgets every value (tests).
    static void Clear();
};

}  // namespace quillfen
