/*
 * Turns a prefab's sprite list into an index that answers lookups by name. FromProperties and
 * Clone fill only the public list, so Init has to run on the resulting atlas before
 * GetSpriteByName can find anything.
 */
#include "battle/fx/effects/Atlas.h"

#include "engine/core/Log.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/scene/Node.h"

namespace quillfen {

std::shared_ptr<engine::Component> Atlas::Clone() const {
    auto copy = std::make_shared<Atlas>();
    copy->sprites = sprites;
    return copy;
}

void Atlas::Init() {
    lookup_.clear();
    for (const SpritePair& pair : sprites) {
        // emplace leaves an existing key alone, so the first entry of a name wins.
        if (!lookup_.emplace(pair.name, pair.sprite).second) {
            engine::Log::Error("fx", "Atlas " + (NodePtr() ? GetNode().Name() : std::string()) +
                                         ": sprite name used twice: " + pair.name);
        }
    }
}

const engine::SpriteRect* Atlas::GetSpriteByName(std::string_view name) const {
    auto it = lookup_.find(name);
    if (it == lookup_.end()) {
        engine::Log::Error(
            "fx", "Atlas " + (NodePtr() ? GetNode().Name() : std::string()) + ": no sprite named " + std::string(name));
        return nullptr;
    }
    // Points into the map's own storage, so the result holds only until the next Init clears the
    // map or the atlas goes away.
    return &it->second;
}

std::shared_ptr<engine::Component> Atlas::FromProperties(const engine::PrefabProperties& properties) {
    auto atlas = std::make_shared<Atlas>();
    // The JSON at() below throws on a missing key, so absence is settled here and gives an empty
    // atlas without a warning.
    if (!properties.Has("sprites")) return atlas;
    const nlohmann::json& list = properties.Json().at("sprites");
    if (!list.is_array()) {
        properties.Warn("sprites", "expected an array of sprites");
        return atlas;
    }
    for (const nlohmann::json& entry : list) {
        const auto number = [&](const char* key) {
            // A missing or non-integer field becomes 0; a width of 12.5 is therefore read as 0,
            // not 12.
            return entry.contains(key) && entry[key].is_number_integer() ? entry[key].get<std::int32_t>() : 0;
        };
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            properties.Warn("sprites", "a sprite needs a name");
            continue;
        }
        SpritePair pair;
        pair.name = entry["name"].get<std::string>();
        pair.sprite = engine::SpriteRect{pair.name, number("x"), number("y"), number("width"), number("height")};
        atlas->sprites.push_back(std::move(pair));
    }
    return atlas;
}

}  // namespace quillfen
