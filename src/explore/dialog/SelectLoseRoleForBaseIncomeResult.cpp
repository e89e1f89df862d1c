/*
 * Removes the role from a picked cell, then pays its amount as base income; the role check comes
 * first so that an emptied cell earns nothing.
 */
#include "explore/dialog/SelectLoseRoleForBaseIncomeResult.h"

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/world/RunResource.h"
#include "config/RoleCfg.h"

namespace quillfen {

void SelectLoseRoleForBaseIncomeResult::Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) {
    if (!cell.GetRole()) return;
    board.RemoveRoleFromCell(&cell);
    Pay(static_cast<int>(RunResource::BaseIncome), amount);
}

}  // namespace quillfen
