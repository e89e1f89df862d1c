// The result of the type SelectDowngradeRoleBaseIncome (named so in the tables, though it pays interest): the player
// picks roles whose star is not the first; each picked role is downgraded in its cell and its amount is added to the
// run's Interest (one percent point per unit), also when the cell was emptied meanwhile.
#pragma once
#include "explore/dialog/CellSelectResultBase.h"

namespace quillfen {

class SelectDowngradeRoleForInterestResult final : public CellSelectResultBase {
public:
    static constexpr std::string_view ClassName = "SelectDowngradeRoleForInterestResult";
    using CellSelectResultBase::CellSelectResultBase;
    std::string_view GetClassName() const override { return ClassName; }

protected:
    bool Qualifies(const RoleCfg& role) const override;
    BattleItemType RewardKind() const override { return BattleItemType::Interest; }
    void Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) override;
};

}  // namespace quillfen
