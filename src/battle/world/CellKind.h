// The kind of a board cell. Shared by the board, the battle scene root (which
// registers the scene's cells) and the round flow.
#pragma once
#include <cstdint>

namespace quillfen {

enum class CellKind : std::int32_t { none = 0, player = 1, enemy = 2, keep = 3, sale = 4 };

}  // namespace quillfen
