// The size of a PNG image, read from its signature and IHDR chunk without
// decoding it (headless code needs atlas sizes, never pixels).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillfen::engine {

struct PngSize {
    std::uint32_t width;
    std::uint32_t height;
};

class PngHeader {
public:
    // Larger images are refused: no texture of ours comes near this.
    static constexpr std::uint32_t kMaxSide = 16384;
    // The size, or none when the bytes are not a PNG with a sane IHDR.
    static std::optional<PngSize> ReadSize(std::string_view bytes);
};

}  // namespace quillfen::engine
