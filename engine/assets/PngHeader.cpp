/*
 * Checks the first 24 bytes of a PNG and takes the width and height from them, refusing a side of
 * zero or above kMaxSide.
 */
#include "engine/assets/PngHeader.h"

namespace quillfen::engine {
namespace {

std::uint32_t BigEndian32(std::string_view s, std::size_t pos) {
    std::uint32_t v = 0;
    // The cast keeps a byte of 0x80 or more from sign-extending where char is signed; bytes 00 00
    // 01 00 give 256.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[pos + i]);
    return v;
}

}  // namespace

std::optional<PngSize> PngHeader::ReadSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // Signature, chunk length, "IHDR", width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature) return std::nullopt;
    if (BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return PngSize{width, height};
}

}  // namespace quillfen::engine
