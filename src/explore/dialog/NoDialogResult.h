// The result of the type None and of every type without a class of its own:
// it shows the row's text and changes nothing.
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class NoDialogResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "NoDialogResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    void Execute(const DialogResultCfg& row) override { SetResultInfo(DialogResultInfo(row, false)); }
};

}  // namespace quillfen
