/*
 * Admits only roles below level 3 and leaves the change to the next star to the board; the amount
 * is unused.
 */
#include "explore/dialog/SelectUpgradeRoleResult.h"

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/world/RunResource.h"
#include "config/RoleCfg.h"

namespace quillfen {

bool SelectUpgradeRoleResult::Qualifies(const RoleCfg& role) const {
    return role.level < 3;
}

void SelectUpgradeRoleResult::Apply(BoardSystem& board, GridCell& cell, std::int32_t) {
    board.UpgradeRoleInCell(&cell);
}

}  // namespace quillfen
