/*
 * Admits roles whose level is not 1; a picked cell is downgraded first and its amount then paid as
 * Interest, with no check that the downgrade changed anything.
 */
#include "explore/dialog/SelectDowngradeRoleForInterestResult.h"

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/world/RunResource.h"
#include "config/RoleCfg.h"

namespace quillfen {

bool SelectDowngradeRoleForInterestResult::Qualifies(const RoleCfg& role) const {
    return role.level != 1;
}

void SelectDowngradeRoleForInterestResult::Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) {
    board.DowngradeRoleInCell(&cell);
    Pay(static_cast<int>(RunResource::Interest), amount);
}

}  // namespace quillfen
