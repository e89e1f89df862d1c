// The result of the type LoseRandomRole, carried out at once when the option is chosen.
// A random role of the bench or the player's board leaves the run (its equipment back
// into the bag, nothing paid). The payload is its row; empty when there was no role.
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class LoseRandomRoleResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "LoseRandomRoleResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    void Execute(const DialogResultCfg& row) override;
};

}  // namespace quillfen
