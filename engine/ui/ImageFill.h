// How an image covers its rectangle, and how a filled image is cut.
#pragma once

#include <cstdint>

namespace quillfen::engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

}  // namespace quillfen::engine
