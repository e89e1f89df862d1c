#include "explore/dialog/ResourceDialogResult.h"

#include "battle/world/BattleModeSystem.h"
#include "config/DialogResultCfg.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/dialog/SelectionRules.h"

namespace quillfen {

void ResourceDialogResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, false);
    if (SelectionRules::HasIntParams(row, 1)) {
        int amount = row.intParams[0];
        if (row.intParams.size() >= 2) amount = engine::SharedRandom::Get().Range(row.intParams[0], row.intParams[1]);
        if (BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr) {
            mode->ChangeResource(static_cast<RunResource>(static_cast<int>(row.type)), static_cast<float>(amount));
        } else {
            engine::Log::Error("ExploreDialog", "No run controller for the resource of " + row.id);
        }
        info.value = amount;
    }
    SetResultInfo(std::move(info));
}

}  // namespace quillfen
