// The result of the type SelectDowngradeRole: The player picks roles above the first star; each picked role is replaced
// in its cell by the star below (a merge may follow).
#pragma once
#include "explore/dialog/CellSelectResultBase.h"

namespace quillfen {

class SelectDowngradeRoleResult final : public CellSelectResultBase {
public:
    static constexpr std::string_view ClassName = "SelectDowngradeRoleResult";
    using CellSelectResultBase::CellSelectResultBase;
    std::string_view GetClassName() const override { return ClassName; }

protected:
    bool Qualifies(const RoleCfg& role) const override;
    void Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) override;
};

}  // namespace quillfen
