// The language of the player-visible texts, picked once at start by
// Localization from the device's language. Screens test only whether it is
// cn (they then take the Chinese font).
#pragma once

#include <cstdint>

namespace quillfen {

enum class TextLanguage : std::int32_t { cn = 0, en = 1, russian = 2, vietnamese = 3 };

}  // namespace quillfen
