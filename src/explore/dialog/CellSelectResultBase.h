// The base of the selection results that offer the player's own roles: a
// random handful of the roles on the bench and the player's board that pass
// the result's test (bench cells first, then board cells; shuffled when there
// are more than drawn), of which the player picks exactly min(number to pick,
// number offered). The offer is kept as cells: the confirmation acts on
// whatever role each picked cell holds then. Rows read: intParams [0] and [1]
// the fewest and most roles offered (both ends taken), [2] the number to
// pick, and for the results that pay per role [3] a flat amount, [4] the
// percent of the star and [5] the percent of the cost.
#pragma once
#include <cstdint>
#include <vector>

#include "config/BattleItemType.h"
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class BoardSystem;
class GridCell;
class RoleCfg;

class CellSelectResultBase : public DialogResultBase {
public:
    using DialogResultBase::DialogResultBase;

    // Draws the offer and fills the result info; changes nothing. A row with too few
    // integer parameters offers nothing (logged).
    void Execute(const DialogResultCfg& row) final;
    // Refuses (false, nothing changed) any selection but the required number of distinct
    // positions inside the offer; then applies the result to each picked cell in order.
    bool ConfirmSelection(const Selection& selection) final;

protected:
    // Which roles may be offered.
    virtual bool Qualifies(const RoleCfg& /*role*/) const { return true; }
    // The kind of the amount each given-up role brings; None for the results that pay nothing.
    virtual BattleItemType RewardKind() const { return BattleItemType::None; }
    // Applies the result to one picked cell; `amount` is what the candidate was offered with.
    virtual void Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) = 0;
    // Pays an amount into the run resource of the given kind.
    void Pay(int resource, std::int32_t amount) const;

private:
    std::vector<GridCell*> candidateCells_;
    std::vector<std::int32_t> rewardAmounts_;
};

}  // namespace quillfen
