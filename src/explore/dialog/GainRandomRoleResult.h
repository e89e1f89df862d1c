// The result of the type GainRandomRole, carried out at once when the option is chosen.
// A random row of the role table is drawn (every star row is a candidate) and one role of
// its role's first star is granted through the battle rewards (bench first, then board, or a merge).
// The payload is the drawn row. A drawn role without a first-star row grants nothing and shows
// no effect (logged).
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class GainRandomRoleResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "GainRandomRoleResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    void Execute(const DialogResultCfg& row) override;
};

}  // namespace quillfen
