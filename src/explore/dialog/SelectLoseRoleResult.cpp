/*
 * Removes the role from a picked cell if one is still there; the amount is unused, as nothing is
 * paid.
 */
#include "explore/dialog/SelectLoseRoleResult.h"

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/world/RunResource.h"
#include "config/RoleCfg.h"

namespace quillfen {

void SelectLoseRoleResult::Apply(BoardSystem& board, GridCell& cell, std::int32_t) {
    if (cell.GetRole()) board.RemoveRoleFromCell(&cell);
}

}  // namespace quillfen
