// The kinds of asset a bundle can hold. The kind is written into the bundle's
// entry table by the packer, so a reader knows what it holds without guessing
// from the name. The numbers are part of the file format: never renumber.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillfen::engine {

enum class AssetKind : std::uint8_t {
    Text = 1,         // UTF-8 text (tables, plain texts)
    Bytes = 2,        // opaque bytes
    Prefab = 3,       // JSON node tree
    SpriteAtlas = 4,  // JSON sprite rectangles of an atlas texture
    Texture = 5,      // PNG image
    Font = 6,         // TrueType / OpenType font or collection
    AudioClip = 7,    // WAV or OGG bytes
    Manifest = 8,     // the build's manifest of bundles
};

// The kind of a number read from a file, or none for an unknown number.
std::optional<AssetKind> AssetKindFromNumber(std::uint8_t number);

}  // namespace quillfen::engine
