// The result of the type SelectUpgradeRole: The player picks roles below the top star; each picked role is replaced in
// its cell by its next star (a merge may follow). A cell that no longer holds a role, or a role without a next star,
// stays as it is.
#pragma once
#include "explore/dialog/CellSelectResultBase.h"

namespace quillfen {

class SelectUpgradeRoleResult final : public CellSelectResultBase {
public:
    static constexpr std::string_view ClassName = "SelectUpgradeRoleResult";
    using CellSelectResultBase::CellSelectResultBase;
    std::string_view GetClassName() const override { return ClassName; }

protected:
    bool Qualifies(const RoleCfg& role) const override;
    void Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) override;
};

}  // namespace quillfen
