// The base of the classes that carry out a dialog option (a DialogResultCfg
// row), one class per result type or group of types. The explore dialog
// system makes the chosen row's result with Create, runs Execute once (which
// changes the run at once, or prepares a choice, and fills the result info),
// shows the info on the result screen and hands the player's selection to
// ConfirmSelection until it accepts. A result lives for one dialog step; it
// reaches the systems it changes through the battle container it was given.
#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "config/DialogResTypes.h"
#include "explore/dialog/DialogResultInfo.h"

namespace quillfen {

class DialogResultCfg;
class ISystemContainer;

class DialogResultBase {
public:
    using Selection = std::optional<std::vector<int>>;

    explicit DialogResultBase(ISystemContainer* context) : context(context) {}
    virtual ~DialogResultBase() = default;
    DialogResultBase(const DialogResultBase&) = delete;
    DialogResultBase& operator=(const DialogResultBase&) = delete;

    // The result class of the type; a type without a class of its own gives NoDialogResult. Never null.
    static std::unique_ptr<DialogResultBase> Create(ISystemContainer* context, DialogResTypes type);

    // Test seam: the dialog tests tell which result class a row's type made.
    virtual std::string_view GetClassName() const = 0;

    virtual void Execute(const DialogResultCfg& row) = 0;
    // True ends the dialog step; false keeps the result screen open for another try.
    virtual bool ConfirmSelection(const Selection& /*selection*/) { return true; }
    // Null until Execute.
    const DialogResultInfo* GetResultInfo() const { return resultInfo_ ? &*resultInfo_ : nullptr; }

protected:
    void SetResultInfo(DialogResultInfo info) { resultInfo_ = std::move(info); }

    ISystemContainer* context;

private:
    std::optional<DialogResultInfo> resultInfo_;
};

}  // namespace quillfen
