/*
 * Offers a random part of the row's equipment ids, then puts the picked pieces into the bag.
 * Execute stores the offer in the result info, and ConfirmSelection reads the player's positions
 * against that stored offer, so Execute has to run first.
 */
#include "explore/dialog/SelectGainEquipmentResult.h"

#include <algorithm>
#include <stdexcept>

#include "config/DialogResultCfg.h"
#include "config/EquipmentCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"
#include "explore/dialog/SelectionRules.h"
#include "run/equipment/IEquipmentBag.h"

namespace quillfen {

void SelectGainEquipmentResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, true);
    std::vector<const EquipmentCfg*> offer;
    if (SelectionRules::HasIntParams(row, 3)) {
        // The shuffle works on a copy, so the shared config row keeps its order.
        std::vector<std::string> ids = row.idParams;
        // Capped by the ids there are: a draw of 5 with 4 ids offers 4. DrawCount is never
        // negative, so the cast to an unsigned size holds.
        const std::size_t count = std::min(static_cast<std::size_t>(SelectionRules::DrawCount(row)), ids.size());
        RandomUtil::Shuffle(ids);
        for (std::size_t i = 0; i < count; ++i) {
            if (const EquipmentCfg* piece = ConfigTables::Get<EquipmentCfg>(ids[i])) {
                offer.push_back(piece);
            } else {
                engine::Log::Error("ExploreDialog",
                                   "DialogResultCfg " + row.id + " offers the unknown equipment " + ids[i]);
            }
        }
        info.value = row.intParams[2];
    }
    // Stored even when empty, because ConfirmSelection reads the payload as this vector type and
    // std::get throws on any other.
    info.payload = std::move(offer);
    SetResultInfo(std::move(info));
}

bool SelectGainEquipmentResult::ConfirmSelection(const Selection& selection) {
    if (!GetResultInfo()) return true;
    const auto& offer = std::get<std::vector<const EquipmentCfg*>>(GetResultInfo()->payload);
    // Nothing to pick from counts as accepted; otherwise a row with bad parameters would hold the
    // player in the dialog step.
    if (offer.empty()) return true;
    const int required = SelectionRules::Required(GetResultInfo()->value, offer.size());
    // The whole selection is tested before the first piece is added, so a refusal leaves the bag
    // untouched.
    if (!SelectionRules::Accepts(selection, required, offer.size())) return false;
    for (const int p : selection.value_or(std::vector<int>{})) {
        IEquipmentBag* bag = nullptr;
        try {
            bag = context ? context->Get<IEquipmentBag>("EquipmentSystem") : nullptr;
        } catch (const std::logic_error&) {
            // A lookup that throws is treated like a missing bag: it is logged, the loop ends and
            // the selection still counts as accepted.
            bag = nullptr;
        }
        if (!bag) {
            engine::Log::Error("ExploreDialog", "No equipment bag for " + offer[static_cast<std::size_t>(p)]->id);
            break;
        }
        bag->AddToBag(offer[static_cast<std::size_t>(p)]->id);
    }
    return true;
}

}  // namespace quillfen
