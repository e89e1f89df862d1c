// The result of the type UpgradeRandomRole, carried out at once when the option is chosen.
// A random role below the top star is replaced in its cell by its next star (a merge may
// follow). The payload is the row of the role the change produced; empty when nothing changed.
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class UpgradeRandomRoleResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "UpgradeRandomRoleResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    void Execute(const DialogResultCfg& row) override;
};

}  // namespace quillfen
