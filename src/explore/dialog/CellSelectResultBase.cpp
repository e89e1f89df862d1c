/*
 * Offers roles standing on the board and applies a derived class's effect to the ones picked.
 * Execute draws the cells and fills the info; ConfirmSelection later checks the picked positions
 * and calls Apply for each. The cells, the roles shown and the amounts share one index, so a
 * picked position is valid in all of them.
 */
#include "explore/dialog/CellSelectResultBase.h"

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "config/DialogResultCfg.h"
#include "config/RoleCfg.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "explore/dialog/SelectionRules.h"

namespace quillfen {

void CellSelectResultBase::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, true);
    const bool pays = RewardKind() != BattleItemType::None;
    info.rewardType = static_cast<std::int32_t>(RewardKind());
    candidateCells_.clear();
    rewardAmounts_.clear();
    std::vector<const RoleCfg*> roles;
    BoardSystem* board = context ? context->Get<BoardSystem>() : nullptr;
    if (!board) engine::Log::Error("ExploreDialog", "No board to offer roles from for " + row.id);
    // Paying results read intParams up to [5], the others up to [2]. A shorter row leaves the
    // offer empty, which ConfirmSelection then accepts at once.
    if (SelectionRules::HasIntParams(row, pays ? 6 : 3)) {
        const int count = SelectionRules::DrawCount(row);
        info.value = row.intParams[2];
        if (board) {
            // The role is tested first because empty cells have no row to pass to Qualifies.
            candidateCells_ = board->FindCells(
                count, [this](const GridCell& cell) { return cell.GetRole() && Qualifies(cell.GetRole()->GetCfg()); });
        }
        for (GridCell* cell : candidateCells_) {
            const RoleCfg& role = cell->GetRole()->GetCfg();
            roles.push_back(&role);
            if (pays) {
                rewardAmounts_.push_back(SelectionRules::RoleAmount(row.intParams[3], row.intParams[4],
                                                                    row.intParams[5], role.level, role.cost));
            }
        }
    }
    if (pays) {
        // The amounts are copied, not moved, because ConfirmSelection still needs them.
        info.payload = RoleRewardCandidates{roles, rewardAmounts_};
    } else {
        info.payload = roles;
    }
    SetResultInfo(std::move(info));
}

bool CellSelectResultBase::ConfirmSelection(const Selection& selection) {
    if (candidateCells_.empty()) return true;
    // A row asking for 3 with 2 roles offered requires 2, so a short offer can still be confirmed.
    const int required = SelectionRules::Required(GetResultInfo()->value, candidateCells_.size());
    // The whole selection is checked before the first Apply, so a refusal leaves nothing half
    // done.
    if (!SelectionRules::Accepts(selection, required, candidateCells_.size())) return false;
    if (required == 0) return true;
    for (const int p : *selection) {
        BoardSystem* board = context ? context->Get<BoardSystem>() : nullptr;
        if (!board) return true;
        const auto at = static_cast<std::size_t>(p);
        // Results that pay nothing have no amounts and pass 0.
        Apply(*board, *candidateCells_[at], at < rewardAmounts_.size() ? rewardAmounts_[at] : 0);
    }
    return true;
}

void CellSelectResultBase::Pay(int resource, std::int32_t amount) const {
    if (BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr) {
        mode->ChangeResource(static_cast<RunResource>(resource), static_cast<float>(amount));
    }
}

}  // namespace quillfen
