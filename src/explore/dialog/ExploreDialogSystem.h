// Plays the dialog nodes of an explore run. StartDialog builds the dialog's
// options (the row's fixed options, then distinct positions drawn from its
// option pool) and opens the dialog screen; Choose turns the pressed option
// into its result, executes it and opens the result screen; ApplyChoice hands
// the player's selection to the result and, once it accepts, ends the dialog
// step and gives the run back to the run controller. One dialog step at a
// time; nothing is saved.
//
// A battle system of the explore mode, registered under "ExploreDialogSystem"
// after the explore map system; the run controller and the dialog screens
// reach it there.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSystem.h"
#include "explore/dialog/DialogResultBase.h"
#include "run/modes/IExploreEvents.h"

namespace quillfen {

class DialogInfoCfg;

class ExploreDialogSystem : public GameSystem, public IExploreEvents {
public:
    static constexpr std::string_view ClassName = "ExploreDialogSystem";
    static constexpr std::string_view RefusedSelection = "选择结果不符合要求!!!";

    // A dialog id without a row is logged and the run goes back to the map. A random
    // option count above its pool's size is cut to the pool's size (logged).
    void StartDialog(const std::string& dialogId) override;
    // Only the first press of a dialog step counts; a press with no dialog step, or of a
    // position that holds no option, is ignored. An option without a row plays as no effect.
    void Choose(int optionIndex);
    // Ignored with no chosen option. A refused selection is logged and changes nothing.
    void ApplyChoice(const DialogResultBase::Selection& selection);

    // Test seam: the dialog tests check which row a node's event opened.
    const DialogInfoCfg* GetDialogCfg() const { return dialogCfg_; }

    const std::vector<std::string>& GetOptions() const { return options_; }
    const DialogResultBase* GetPendingResult() const { return pendingResult_.get(); }

private:
    void RunResult(const DialogResultCfg& row);
    void CompleteRound();

    const DialogInfoCfg* dialogCfg_ = nullptr;
    bool choiceMade_ = false;
    std::unique_ptr<DialogResultBase> pendingResult_;
    std::vector<std::string> options_;
};

}  // namespace quillfen
