// The results of the types Coin, HP, BaseIncome, Interest and Exp: one run
// resource changes as soon as the option is chosen. The type number is passed
// on as the run resource of the same number (so BaseIncome changes the run's
// Income, number 3). One integer parameter is the amount; two or more are the
// bounds of a random amount, the second excluded. The amount shown is the one
// asked for, whatever the resource really took.
#pragma once
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class ResourceDialogResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "ResourceDialogResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    // A row without an integer parameter changes nothing (logged) and shows 0.
    void Execute(const DialogResultCfg& row) override;
};

}  // namespace quillfen
