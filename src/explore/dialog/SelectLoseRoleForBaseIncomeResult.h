// The result of the type SelectLoseRoleInterest (named so in the tables, though it pays base income): the player gives
// up roles; each picked role leaves the run and raises the run's base income (the run resource BaseIncome) by the
// amount it was offered with. A cell that no longer holds a role pays nothing.
#pragma once
#include "explore/dialog/CellSelectResultBase.h"

namespace quillfen {

class SelectLoseRoleForBaseIncomeResult final : public CellSelectResultBase {
public:
    static constexpr std::string_view ClassName = "SelectLoseRoleForBaseIncomeResult";
    using CellSelectResultBase::CellSelectResultBase;
    std::string_view GetClassName() const override { return ClassName; }

protected:
    BattleItemType RewardKind() const override { return BattleItemType::BaseIncome; }
    void Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) override;
};

}  // namespace quillfen
