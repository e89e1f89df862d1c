/*
 * Runs one dialog of the explore run from its options to the end of its round. StartDialog builds
 * the option list, Choose turns one option into a pending result and carries it out, and
 * ApplyChoice closes the step once that result accepts the selection. The calls must come in that
 * order; one that comes too early or twice is ignored. The dialog row, the choice flag and the
 * pending result hold the state between them.
 */
#include "explore/dialog/ExploreDialogSystem.h"

#include <algorithm>
#include <set>

#include "battle/world/BattleModeSystem.h"
#include "config/DialogInfoCfg.h"
#include "config/DialogResultCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/ExploreEventKeys.h"
#include "explore/IExploreScreens.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ExploreDialog";
}

void ExploreDialogSystem::StartDialog(const std::string& dialogId) {
    dialogCfg_ = ConfigTables::Get<DialogInfoCfg>(dialogId);
    choiceMade_ = false;
    options_.clear();
    if (!dialogCfg_) {
        engine::Log::Error(Channel, "No DialogInfoCfg row \"" + dialogId + "\"; the dialog is passed over");
        // The round is completed even without a dialog, otherwise the run would wait for a choice
        // nobody can make.
        CompleteRound();
        return;
    }
    options_ = dialogCfg_->fixedOptions;
    const std::vector<std::string>& pool = dialogCfg_->optionPool;
    if (!pool.empty()) {
        int count = dialogCfg_->count;
        if (count > static_cast<int>(pool.size())) {
            // More distinct positions than the pool has could never be drawn.
            engine::Log::Warning(Channel, "DialogInfoCfg " + dialogCfg_->id + " draws " + std::to_string(count) +
                                              " options from a pool of " + std::to_string(pool.size()) +
                                              "; the pool's size is drawn");
            count = static_cast<int>(pool.size());
        }
        std::set<int> drawn;
        // Draws until enough different positions are found, and the set drops repeats. With 5 in
        // the pool and a count of 3, draws of 2, 2, 4, 0 append options 2, 4 and 0, in that order
        // after the fixed ones. A count of 0 or less appends none.
        while (static_cast<int>(drawn.size()) < count) {
            const int at = engine::SharedRandom::Get().Range(0, static_cast<int>(pool.size()));
            if (drawn.insert(at).second) options_.push_back(pool[static_cast<std::size_t>(at)]);
        }
    }
    if (IExploreScreens* screens = IExploreScreens::Find(GetContext(), "ShowDialog"))
        screens->ShowDialog(*dialogCfg_, options_);
}

void ExploreDialogSystem::Choose(int optionIndex) {
    // The flag holds from the first valid choice until the step ends, so a second press cannot run
    // another result.
    if (!dialogCfg_ || choiceMade_) return;
    if (optionIndex < 0 || optionIndex >= static_cast<int>(options_.size())) {
        engine::Log::Warning(Channel, "No dialog option at " + std::to_string(optionIndex));
        return;
    }
    choiceMade_ = true;
    const std::string& id = options_[static_cast<std::size_t>(optionIndex)];
    if (const DialogResultCfg* row = ConfigTables::Get<DialogResultCfg>(id)) {
        RunResult(*row);
        return;
    }
    engine::Log::Error(Channel, "No DialogResultCfg row \"" + id + "\"; the option has no effect");
    // An empty row of type None still goes through RunResult, so the player gets a result screen
    // to confirm and the round can end.
    DialogResultCfg none;
    none.id = id;
    none.type = DialogResTypes::None;
    RunResult(none);
}

void ExploreDialogSystem::RunResult(const DialogResultCfg& row) {
    pendingResult_ = DialogResultBase::Create(GetContext(), row.type);
    pendingResult_->Execute(row);
    // Published before the result screen is asked for, so the dialog's frame is hidden by the time
    // the result opens.
    EventCenter::Instance().Publish(ExploreEventKeys::DialogChosen);
    // The info belongs to the pending result, so the screen may read it only until ApplyChoice
    // drops that result.
    if (IExploreScreens* screens = IExploreScreens::Find(GetContext(), "ShowDialogResult"))
        screens->ShowDialogResult(dialogCfg_, pendingResult_->GetResultInfo());
}

void ExploreDialogSystem::ApplyChoice(const DialogResultBase::Selection& selection) {
    if (!pendingResult_) return;
    if (!pendingResult_->ConfirmSelection(selection)) {
        engine::Log::Info(Channel, std::string(RefusedSelection));
        return;
    }
    // The state is cleared before the event and the round's completion, so a dialog started from
    // either would not be wiped by this one's clean-up.
    dialogCfg_ = nullptr;
    choiceMade_ = false;
    pendingResult_.reset();
    EventCenter::Instance().Publish(ExploreEventKeys::DialogFinished);
    CompleteRound();
}

void ExploreDialogSystem::CompleteRound() {
    ISystemContainer* context = GetContext();
    // The container is asked for the general battle mode, and the cast gives null when that mode
    // is not a run.
    auto* mode = context ? dynamic_cast<RunModeSystem*>(context->Get<BattleModeSystem>()) : nullptr;
    if (mode) {
        mode->CompleteRound();
    } else {
        engine::Log::Error(Channel, "No run controller to complete the dialog's round");
    }
}

}  // namespace quillfen
