// The result of the type SelectGainEquipment: a random handful of the row's
// equipment ids (string parameters; an id listed twice can be offered twice)
// of which the player picks pieces for the run's equipment bag. intParams [0]
// and [1] the fewest and most offered (both ends taken), [2] the number to pick.
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class SelectGainEquipmentResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "SelectGainEquipmentResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    // Ids without an EquipmentCfg row are left out of the offer (logged).
    void Execute(const DialogResultCfg& row) override;
    bool ConfirmSelection(const Selection& selection) override;
};

}  // namespace quillfen
