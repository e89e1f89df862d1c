/*
 * Turns a JSON list of rectangles and a PNG into a checked set of named sprites. FromBundle loads
 * both assets under one name and hands their bytes to Parse, which reads the texture size first
 * because rectangles are checked against it. A fault in the input as a whole gives none, while a
 * fault in one sprite costs that sprite alone, so an atlas may come back with no sprites.
 */
#include "engine/assets/SpriteAtlas.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "assets";

void Complain(std::string_view source, const std::string& why) {
    Log::Error(kChannel, std::string("atlas ") + std::string(source) + ": " + why);
}

// None for a missing key, a non-integer such as 32.0, a negative number or one above the int32
// range, so the caller needs one test per field.
std::optional<std::int32_t> ReadInt(const nlohmann::json& item, const char* key) {
    const auto it = item.find(key);
    if (it == item.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    if (v < 0 || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::Parse(std::string_view json, std::string_view png,
                                              std::string_view sourceName) {
    const auto size = PngHeader::ReadSize(png);
    if (!size) {
        Complain(sourceName, "the texture is not a readable PNG");
        return std::nullopt;
    }
    // With exceptions off, broken JSON comes back as a discarded value, which is tested first
    // below.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
        Complain(sourceName, "not a JSON object with a \"sprites\" array");
        return std::nullopt;
    }
    SpriteAtlas atlas;
    atlas.textureSize_ = *size;
    const auto& list = root["sprites"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const std::string where = "sprite " + std::to_string(i);
        // operator[] on a const json object needs the key to exist, so contains is asked before
        // the lookup.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            item["name"].get<std::string>().empty()) {
            Complain(sourceName, where + " has no name");
            continue;
        }
        const std::string name = item["name"].get<std::string>();
        const auto x = ReadInt(item, "x");
        const auto y = ReadInt(item, "y");
        const auto w = ReadInt(item, "width");
        const auto h = ReadInt(item, "height");
        if (!x || !y || !w || !h || *w == 0 || *h == 0) {
            Complain(sourceName, where + " '" + name + "' needs non-negative integers x, y and positive width, height");
            continue;
        }
        // In 64 bits: the sums of two 31-bit values cannot wrap.
        if (std::int64_t{*x} + *w > size->width || std::int64_t{*y} + *h > size->height) {
            Complain(sourceName, where + " '" + name + "' lies outside the " + std::to_string(size->width) + "x" +
                                     std::to_string(size->height) + " texture");
            continue;
        }
        // Checked last, so a sprite refused above does not claim its name: a later valid one of
        // that name is still kept.
        if (atlas.Find(name)) {
            Complain(sourceName, where + " '" + name + "' is named twice; the first is kept");
            continue;
        }
        atlas.sprites_.push_back({name, *x, *y, *w, *h});
    }
    return atlas;
}

std::optional<SpriteAtlas> SpriteAtlas::FromBundle(const Bundle& bundle, std::string_view name) {
    const auto rects = bundle.Load(name, AssetKind::SpriteAtlas);
    const auto texture = bundle.Load(name, AssetKind::Texture);
    if (!rects || !texture) {
        Complain(bundle.SourceName(), "no atlas and texture named '" + std::string(name) + "'");
        return std::nullopt;
    }
    auto atlas = Parse(rects->Text(), texture->Text(), bundle.SourceName());
    // Parse leaves the texture unset, so it is attached here.
    if (atlas) atlas->texture_ = texture;
    return atlas;
}

// A linear scan for an exact match; the pointer refers into sprites_, so it must not be used after
// the atlas is gone.
const SpriteRect* SpriteAtlas::Find(std::string_view spriteName) const {
    for (const auto& s : sprites_) {
        if (s.name == spriteName) return &s;
    }
    return nullptr;
}

}  // namespace quillfen::engine
