/*
 * Admits only roles above level 1, as the first star has none below it, and lets the board do the
 * replacing; the amount is unused.
 */
#include "explore/dialog/SelectDowngradeRoleResult.h"

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/world/RunResource.h"
#include "config/RoleCfg.h"

namespace quillfen {

bool SelectDowngradeRoleResult::Qualifies(const RoleCfg& role) const {
    return role.level > 1;
}

void SelectDowngradeRoleResult::Apply(BoardSystem& board, GridCell& cell, std::int32_t) {
    board.DowngradeRoleInCell(&cell);
}

}  // namespace quillfen
