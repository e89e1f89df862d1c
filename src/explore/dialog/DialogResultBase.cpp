/*
 * Turns a dialog option's type into the object that carries it out, and starts the info that
 * object shows. Create only constructs; nothing in the run changes and GetResultInfo stays null
 * until the caller runs Execute on the result.
 */
#include "explore/dialog/DialogResultBase.h"

#include "config/DialogResultCfg.h"
#include "explore/dialog/AddHonorResult.h"
#include "explore/dialog/DowngradeRandomRoleResult.h"
#include "explore/dialog/GainRandomRoleResult.h"
#include "explore/dialog/LoseRandomRoleResult.h"
#include "explore/dialog/NoDialogResult.h"
#include "explore/dialog/ResourceDialogResult.h"
#include "explore/dialog/SelectDowngradeRoleForInterestResult.h"
#include "explore/dialog/SelectDowngradeRoleResult.h"
#include "explore/dialog/SelectGainEquipmentResult.h"
#include "explore/dialog/SelectGainRoleResult.h"
#include "explore/dialog/SelectLoseRoleForBaseIncomeResult.h"
#include "explore/dialog/SelectLoseRoleResult.h"
#include "explore/dialog/SelectUpgradeRoleResult.h"
#include "explore/dialog/UpgradeRandomRoleResult.h"

namespace quillfen {

// Takes only the type and a copy of the text key from the row. The amounts stay 0 and the payload
// holds nothing, so CandidateCount is 0 until the result's Execute fills them in.
DialogResultInfo::DialogResultInfo(const DialogResultCfg& row, bool select)
    : needSelect(select), resType(row.type), resultText(row.desc) {}

// The caller owns the result, which keeps the container as a plain pointer, so the container must
// outlive it.
std::unique_ptr<DialogResultBase> DialogResultBase::Create(ISystemContainer* context, DialogResTypes type) {
    switch (type) {
        // Five resource types share one class, which is not told the type here; it gets the row,
        // and with it the type, in Execute.
        case DialogResTypes::Coin:
        case DialogResTypes::HP:
        case DialogResTypes::BaseIncome:
        case DialogResTypes::Interest:
        case DialogResTypes::Exp:
            return std::make_unique<ResourceDialogResult>(context);
        case DialogResTypes::GainRandomRole:
            return std::make_unique<GainRandomRoleResult>(context);
        case DialogResTypes::LoseRandomRole:
            return std::make_unique<LoseRandomRoleResult>(context);
        case DialogResTypes::UpgradeRandomRole:
            return std::make_unique<UpgradeRandomRoleResult>(context);
        case DialogResTypes::DowngradeRandomRole:
            return std::make_unique<DowngradeRandomRoleResult>(context);
        case DialogResTypes::SelectGainRole:
            return std::make_unique<SelectGainRoleResult>(context);
        case DialogResTypes::SelectLoseRole:
            return std::make_unique<SelectLoseRoleResult>(context);
        case DialogResTypes::SelectUpgradeRole:
            return std::make_unique<SelectUpgradeRoleResult>(context);
        case DialogResTypes::SelectDowngradeRole:
            return std::make_unique<SelectDowngradeRoleResult>(context);
        case DialogResTypes::SelectLoseRoleInterest:
            return std::make_unique<SelectLoseRoleForBaseIncomeResult>(context);
        case DialogResTypes::SelectDowngradeRoleBaseIncome:
            return std::make_unique<SelectDowngradeRoleForInterestResult>(context);
        case DialogResTypes::AddHonor:
            return std::make_unique<AddHonorResult>(context);
        case DialogResTypes::SelectGainEquipment:
            return std::make_unique<SelectGainEquipmentResult>(context);
        // Takes None and every value without a case above, so callers can use the pointer
        // unchecked. A new type left out of the switch also lands here, and the default keeps the
        // compiler from warning about it.
        default:
            return std::make_unique<NoDialogResult>(context);
    }
}

}  // namespace quillfen
