#include "engine/assets/AssetKind.h"

namespace quillfen::engine {

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
            return "Text";
        case AssetKind::Bytes:
            return "Bytes";
        case AssetKind::Prefab:
            return "Prefab";
        case AssetKind::SpriteAtlas:
            return "SpriteAtlas";
        case AssetKind::Texture:
            return "Texture";
        case AssetKind::Font:
            return "Font";
        case AssetKind::AudioClip:
            return "AudioClip";
        case AssetKind::Manifest:
            return "Manifest";
    }
    return "Unknown";
}

std::optional<AssetKind> AssetKindFromNumber(std::uint8_t number) {
    if (number < static_cast<std::uint8_t>(AssetKind::Text) ||
        number > static_cast<std::uint8_t>(AssetKind::Manifest)) {
        return std::nullopt;
    }
    return static_cast<AssetKind>(number);
}

}  // namespace quillfen::engine
