/*
 * Converts a raw number to an asset kind by a range check, which relies on the enum having no
 * gaps.
 */
#include "engine/assets/AssetKind.h"

namespace quillfen::engine {

std::optional<AssetKind> AssetKindFromNumber(std::uint8_t number) {
    if (number < static_cast<std::uint8_t>(AssetKind::Text) ||
        number > static_cast<std::uint8_t>(AssetKind::Manifest)) {
        return std::nullopt;
    }
    return static_cast<AssetKind>(number);
}

}  // namespace quillfen::engine
