/*
 * Keeps the global shader values in one process-wide store with a separate map for each value
 * type. Setters overwrite, and getters return copies that stay valid after a later set or Clear.
 * Because the maps are separate, one name can hold a float and a color at the same time.
 */
#include "battle/fx/effects/ShaderGlobals.h"

namespace quillfen {

namespace {

struct Store {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, engine::Color, std::less<>> colors;
    std::map<std::string, ShaderGlobals::Vector4, std::less<>> vectors;
};

// Built on the first call, so it is ready even for code that runs during static initialization.
Store& Globals() {
    static Store store;
    return store;
}

// The transparent comparison of the maps lets a string_view be looked up without building a
// string.
template <class Map>
auto Find(const Map& map, std::string_view name) -> std::optional<typename Map::mapped_type> {
    auto it = map.find(name);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void ShaderGlobals::SetGlobalFloat(std::string_view name, float value) {
    Globals().floats.insert_or_assign(std::string(name), value);
}

void ShaderGlobals::SetGlobalColor(std::string_view name, engine::Color value) {
    Globals().colors.insert_or_assign(std::string(name), value);
}

void ShaderGlobals::SetGlobalVector(std::string_view name, Vector4 value) {
    Globals().vectors.insert_or_assign(std::string(name), value);
}

std::optional<float> ShaderGlobals::GetGlobalFloat(std::string_view name) {
    return Find(Globals().floats, name);
}

std::optional<engine::Color> ShaderGlobals::GetGlobalColor(std::string_view name) {
    return Find(Globals().colors, name);
}

std::optional<ShaderGlobals::Vector4> ShaderGlobals::GetGlobalVector(std::string_view name) {
    return Find(Globals().vectors, name);
}

void ShaderGlobals::Clear() {
    Globals() = Store{};
}

}  // namespace quillfen
