// The explore systems an explore node hands over to: the dialog (found under
// "ExploreDialogSystem"), the trader ("TraderSystem") and the run record that
// pays the chapter's rewards ("ExploreRecordSystem").
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class ExploreData;

class IExploreEvents {
public:
    static constexpr std::string_view ClassName = "IExploreEvents";
    virtual ~IExploreEvents() = default;
    virtual void StartDialog(const std::string& /*dialogId*/) {}
    virtual void OpenTrader(const std::string& /*traderId*/, const std::vector<std::string>& /*goods*/,
                            float /*priceFactor*/) {}
    virtual void ResetRecord() {}
    virtual void SettleRun(ExploreData& /*data*/, bool /*won*/) {}
};

}  // namespace quillfen
