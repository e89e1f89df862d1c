/*
 * Downgrades a role through the board as soon as Execute runs. Without a board or a changed role
 * the payload stays empty, but the info is still set.
 */
#include "explore/dialog/DowngradeRandomRoleResult.h"

#include "battle/board/BoardSystem.h"
#include "core/ISystemContainer.h"

namespace quillfen {

void DowngradeRandomRoleResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, false);
    BoardSystem* board = context ? context->Get<BoardSystem>() : nullptr;
    if (const RoleCfg* changed = board ? board->DowngradeRandomRole() : nullptr) info.payload = changed;
    SetResultInfo(std::move(info));
}

}  // namespace quillfen
