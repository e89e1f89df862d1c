// How many player and enemy board cells the battle scene has. BattleMono sets
// both from the scene's cell groups when it wakes, before any cell exists; the
// board builds its cells from them and the wave generator hands out enemy cells
// below EnemyCellCount. 30 each until a scene says otherwise.
#pragma once

namespace quillfen {

struct BoardCellCounts {
    static constexpr int Default = 30;
    static inline int PlayerCellCount = Default;
    static inline int EnemyCellCount = Default;
};

}  // namespace quillfen
