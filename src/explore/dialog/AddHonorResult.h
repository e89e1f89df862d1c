// The result of the type AddHonor: the honor named by the row's first string
// parameter is granted when the player finishes the result screen.
#pragma once
#include <string>

#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

class AddHonorResult final : public DialogResultBase {
public:
    static constexpr std::string_view ClassName = "AddHonorResult";
    using DialogResultBase::DialogResultBase;
    std::string_view GetClassName() const override { return ClassName; }
    // Records the honor; a row without a string parameter grants nothing (logged).
    void Execute(const DialogResultCfg& row) override;
    bool ConfirmSelection(const Selection& selection) override;

private:
    std::string honorId_;
};

}  // namespace quillfen
