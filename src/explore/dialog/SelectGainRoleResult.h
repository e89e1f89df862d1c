// The result of the type SelectGainRole: a random handful of the row's role
// ids (string parameters; an id listed twice can be offered twice) of which
// the player picks the ones to gain. intParams [0] and [1] the fewest and most
// offered (both ends taken), [2] the number to pick. A picked role the bench
// and board cannot take is not gained; the others still are.
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class SelectGainRoleResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "SelectGainRoleResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    // Ids without a RoleCfg row are left out of the offer (logged).
    void Execute(const DialogResultCfg& row) override;
    bool ConfirmSelection(const Selection& selection) override;
};

}  // namespace quillfen
