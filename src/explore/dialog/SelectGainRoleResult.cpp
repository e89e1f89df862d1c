/*
 * Builds a shuffled offer of role rows in Execute and adds the chosen ones to the board in
 * ConfirmSelection. The two share only the result info: its payload is the offer and its value the
 * number to pick.
 */
#include "explore/dialog/SelectGainRoleResult.h"

#include <algorithm>

#include "battle/board/BoardSystem.h"
#include "config/DialogResultCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"
#include "explore/dialog/SelectionRules.h"

namespace quillfen {

void SelectGainRoleResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, true);
    std::vector<const RoleCfg*> offer;
    if (SelectionRules::HasIntParams(row, 3)) {
        // Copied because the shuffle reorders the list in place and the row belongs to the shared
        // tables.
        std::vector<std::string> ids = row.idParams;
        const std::size_t count = std::min(static_cast<std::size_t>(SelectionRules::DrawCount(row)), ids.size());
        RandomUtil::Shuffle(ids);
        for (std::size_t i = 0; i < count; ++i) {
            if (const RoleCfg* role = ConfigTables::Get<RoleCfg>(ids[i])) {
                offer.push_back(role);
            } else {
                engine::Log::Error("ExploreDialog", "DialogResultCfg " + row.id + " offers the unknown role " + ids[i]);
            }
        }
        info.value = row.intParams[2];
    }
    // An offer is published in every case, empty if the parameters were too few, so the std::get
    // in ConfirmSelection finds the type it asks for.
    info.payload = std::move(offer);
    SetResultInfo(std::move(info));
}

bool SelectGainRoleResult::ConfirmSelection(const Selection& selection) {
    if (!GetResultInfo()) return true;
    const auto& offer = std::get<std::vector<const RoleCfg*>>(GetResultInfo()->payload);
    if (offer.empty()) return true;
    // Counted against the offer, not the drawn ids: if 3 ids are drawn, one is unknown and the row
    // asks for 3, the player has to pick 2.
    const int required = SelectionRules::Required(GetResultInfo()->value, offer.size());
    if (!SelectionRules::Accepts(selection, required, offer.size())) return false;
    // Positions index the offer as shown, and Accepts has already checked their range, so the
    // access below needs no test of its own.
    for (const int p : selection.value_or(std::vector<int>{})) {
        BoardSystem* board = context ? context->Get<BoardSystem>() : nullptr;
        if (!board) break;
        // The outcome is not looked at, so a role that finds no place does not stop the ones after
        // it.
        board->AddRole(offer[static_cast<std::size_t>(p)]->id);
    }
    return true;
}

}  // namespace quillfen
