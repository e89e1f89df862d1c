/*
 * Reads typed values out of a component's JSON, giving back the caller's fallback when a value
 * can't be used. Each getter looks the key up with Find, checks the JSON type and only then
 * converts, so a wrong type never reaches the conversion. The vector and colour getters share
 * ReadFloats.
 */
#include "engine/prefab/PrefabProperties.h"

#include <limits>

#include "engine/core/Log.h"

namespace quillfen::engine {

void PrefabProperties::Warn(std::string_view key, std::string_view problem) const {
    Log::Warning("prefab", location_ + ": property '" + std::string(key) + "' " + std::string(problem));
}

// Null means the key is absent, which the getters take as normal and answer with the fallback,
// without a warning. A key set to JSON null is found, fails the type check and is warned about.
const nlohmann::json* PrefabProperties::Find(std::string_view key) const {
    if (!json_.is_object()) return nullptr;
    const auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
}

bool PrefabProperties::GetBool(std::string_view key, bool fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Warn(key, "is not a boolean");
        return fallback;
    }
    return v->get<bool>();
}

std::int32_t PrefabProperties::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) {
        Warn(key, "is not an integer");
        return fallback;
    }
    // An unsigned number above the signed range would wrap when read as a signed one.
    const bool wraps =
        v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int32_t>::max());
    const auto n = v->get<std::int64_t>();
    // 3000000000 is caught by `wraps` and -3000000000 by the lower bound. 18446744073709551615
    // would read as -1 and pass both bounds if `wraps` were not tested.
    if (wraps || n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
        Warn(key, "is out of the 32-bit range");
        return fallback;
    }
    return static_cast<std::int32_t>(n);
}

float PrefabProperties::GetFloat(std::string_view key, float fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    // Integers count as numbers too, so 2 reads as 2.0.
    if (!v->is_number()) {
        Warn(key, "is not a number");
        return fallback;
    }
    return v->get<float>();
}

std::string PrefabProperties::GetString(std::string_view key, std::string fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        Warn(key, "is not a string");
        return fallback;
    }
    return v->get<std::string>();
}

// `out` needs room for maxCount floats. On false it may be partly written and `count` is
// untouched, so the getters then return their fallback whole, never a mix.
bool PrefabProperties::ReadFloats(std::string_view key, std::size_t minCount, std::size_t maxCount, float* out,
                                  std::size_t& count) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (!v->is_array() || v->size() < minCount || v->size() > maxCount) {
        Warn(key, "is not an array of " + std::to_string(minCount) +
                      (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) {
            Warn(key, "holds something that is not a number");
            return false;
        }
        out[i] = (*v)[i].get<float>();
    }
    count = v->size();
    return true;
}

Vector2 PrefabProperties::GetVector2(std::string_view key, Vector2 fallback) const {
    float f[2];
    std::size_t n = 0;
    return ReadFloats(key, 2, 2, f, n) ? Vector2{f[0], f[1]} : fallback;
}

Vector3 PrefabProperties::GetVector3(std::string_view key, Vector3 fallback) const {
    float f[3];
    std::size_t n = 0;
    return ReadFloats(key, 3, 3, f, n) ? Vector3{f[0], f[1], f[2]} : fallback;
}

Color PrefabProperties::GetColor(std::string_view key, Color fallback) const {
    // Alpha starts at 1 and stays so when only three channels are given: [0.5, 0, 0] gives an
    // opaque colour.
    float f[4] = {1, 1, 1, 1};
    std::size_t n = 0;
    return ReadFloats(key, 3, 4, f, n) ? Color{f[0], f[1], f[2], f[3]} : fallback;
}

}  // namespace quillfen::engine
