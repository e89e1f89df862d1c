/*
 * Grants an honor in two steps: Execute only remembers the id and shows it, and ConfirmSelection
 * adds it to the run.
 */
#include "explore/dialog/AddHonorResult.h"

#include "config/DialogResultCfg.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "run/honors/HonorSystem.h"

namespace quillfen {

void AddHonorResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, false);
    if (row.idParams.empty() || row.idParams[0].empty()) {
        engine::Log::Error("ExploreDialog", "DialogResultCfg " + row.id + " names no honor; the option has no effect");
    } else {
        honorId_ = row.idParams[0];
        info.payload = honorId_;
    }
    SetResultInfo(std::move(info));
}

bool AddHonorResult::ConfirmSelection(const Selection&) {
    // Empty means Execute found no id and logged it, so the step simply ends.
    if (honorId_.empty()) return true;
    if (HonorSystem* honors = context ? context->Get<HonorSystem>() : nullptr) {
        honors->AddHonor(honorId_);
    } else {
        engine::Log::Error("ExploreDialog", "No honor system for the honor " + honorId_);
    }
    // True even without an honor system, since false would keep the result screen open.
    return true;
}

}  // namespace quillfen
