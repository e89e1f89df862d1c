/*
 * Works out one amount, fixed or random, and applies it to a run resource through the run
 * controller. The published info carries the requested amount and, for coins, the part lost to the
 * cap.
 */
#include "explore/dialog/ResourceDialogResult.h"

#include <algorithm>

#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunResource.h"
#include "config/DialogResultCfg.h"
#include "config/GlobalCfg.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/dialog/SelectionRules.h"

namespace quillfen {

void ResourceDialogResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, false);
    if (SelectionRules::HasIntParams(row, 1)) {
        int amount = row.intParams[0];
        // Parameters 5 and 8 give 5, 6 or 7.
        if (row.intParams.size() >= 2) amount = engine::SharedRandom::Get().Range(row.intParams[0], row.intParams[1]);
        if (BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr) {
            const RunResource kind = static_cast<RunResource>(static_cast<int>(row.type));
            // Has to be read before the change, since the difference between the two readings is
            // what the run really gained.
            const int coinsBefore = mode->GetRunStats().GetCoin();
            mode->ChangeResource(kind, static_cast<float>(amount));
            // Coins stop at the run's cap: the result says what the cap kept back.
            const int coinsAfter = mode->GetRunStats().GetCoin();
            if (kind == RunResource::Coin && amount > 0 && coinsAfter >= GlobalCfg::MaxCoin) {
                // With a cap of 100, 80 coins before and 50 asked for, the run ends at 100 and 50
                // - (100 - 80) = 30 is reported as kept back. The max keeps the figure from going
                // negative.
                info.capKept = std::max(0, amount - (coinsAfter - coinsBefore));
            }
        } else {
            engine::Log::Error("ExploreDialog", "No run controller for the resource of " + row.id);
        }
        info.value = amount;
    }
    SetResultInfo(std::move(info));
}

}  // namespace quillfen
