// How many player and enemy board cells the battle scene has: the battle root
// registers them in its container from the scene's cell groups when it wakes,
// before any other system is built. They are read as BoardSystem::PlayerCellCount
// and EnemyCellCount: the board builds its cells from them and the waves hand
// out enemy cells below the enemy count. Each battle has its own, so two battles
// in one process cannot meet. A container without them (a board or a run built
// without the battle root) has the default 30 of each.
#pragma once

#include <string_view>

#include "core/GameSystem.h"

namespace quillfen {

class BoardCellCounts : public GameSystem {
public:
    static constexpr std::string_view ClassName = "BoardCellCounts";
    static constexpr int Default = 30;

    BoardCellCounts() = default;
    BoardCellCounts(int player, int enemy) : playerCells(player), enemyCells(enemy) {}

    int playerCells = Default;
    int enemyCells = Default;

};

}  // namespace quillfen
