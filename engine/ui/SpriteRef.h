// A sprite named as data: the atlas and the sprite's name inside it. Images
// hold one; the window backend resolves it to pixels through the atlas cache,
// the headless run never needs the pixels.
#pragma once

#include <string>
#include <string_view>

namespace quillfen::engine {

struct SpriteRef {
    std::string atlas;
    std::string name;

    bool Empty() const { return atlas.empty() && name.empty(); }
    // "Atlas/sprite name"; further parts after the second are ignored, a path without "/" names no sprite.
    static SpriteRef FromPath(std::string_view path) {
        const auto slash = path.find('/');
        if (slash == std::string_view::npos) return {};
        std::string_view rest = path.substr(slash + 1);
        rest = rest.substr(0, rest.find('/'));
        return {std::string(path.substr(0, slash)), std::string(rest)};
    }
    std::string Path() const { return Empty() ? std::string() : atlas + "/" + name; }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace quillfen::engine
