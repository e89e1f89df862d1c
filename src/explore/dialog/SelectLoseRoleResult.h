// The result of the type SelectLoseRole: The player gives up roles of the bench and the board: each picked role leaves
// the run (its equipment back into the bag, nothing paid). A cell that no longer holds a role is passed over.
#pragma once
#include "explore/dialog/CellSelectResultBase.h"

namespace quillfen {

class SelectLoseRoleResult final : public CellSelectResultBase {
public:
    static constexpr std::string_view ClassName = "SelectLoseRoleResult";
    using CellSelectResultBase::CellSelectResultBase;
    std::string_view GetClassName() const override { return ClassName; }

protected:
    void Apply(BoardSystem& board, GridCell& cell, std::int32_t amount) override;
};

}  // namespace quillfen
