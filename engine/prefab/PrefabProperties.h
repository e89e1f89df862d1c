// The JSON properties of one component in a prefab, as its factory reads them.
// A property of the wrong type is logged as a warning naming the prefab, the
// node and the component, and the factory's default is used instead.
// It refers to the prefab's data, so it is valid only during the factory call.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace quillfen::engine {

class PrefabProperties {
public:
    // `location` is "prefab <path>, node <node path>, component <type>".
    PrefabProperties(const nlohmann::json& properties, std::string location)
        : json_(properties), location_(std::move(location)) {}

    const nlohmann::json& Json() const { return json_; }
    bool Has(std::string_view key) const { return json_.is_object() && json_.contains(key); }

    bool GetBool(std::string_view key, bool fallback) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string fallback) const;
    // [x, y] and [x, y, z] arrays of numbers.
    Vector2 GetVector2(std::string_view key, Vector2 fallback) const;
    Vector3 GetVector3(std::string_view key, Vector3 fallback) const;
    // [r, g, b] or [r, g, b, a] with channels in [0, 1].
    Color GetColor(std::string_view key, Color fallback) const;

    // Logs a warning about `key` at this location (for checks of the factory's own).
    void Warn(std::string_view key, std::string_view problem) const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    bool ReadFloats(std::string_view key, std::size_t minCount, std::size_t maxCount, float* out,
                    std::size_t& count) const;

    const nlohmann::json& json_;
    std::string location_;
};

}  // namespace quillfen::engine
