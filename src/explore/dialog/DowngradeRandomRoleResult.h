// The result of the type DowngradeRandomRole, carried out at once when the option is chosen.
// A random role above the first star is replaced in its cell by the star below (a merge
// may follow). The payload is the row of the role the change produced; empty when nothing changed.
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class DowngradeRandomRoleResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "DowngradeRandomRoleResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    void Execute(const DialogResultCfg& row) override;
};

}  // namespace quillfen
