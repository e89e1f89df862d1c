// What the settle state asks of the new-player reward track: whether it steps
// in before the round ends (it may open its reward screen, whose claim then
// moves the round on). Registered under "NewbieRewardSystem".
#pragma once
#include <string_view>

namespace quillfen {

class INewbieReward {
public:
    static constexpr std::string_view ClassName = "INewbieReward";
    static constexpr std::string_view RegisteredName = "NewbieRewardSystem";

    virtual ~INewbieReward() = default;
    virtual bool ShouldHelp() = 0;
};

}  // namespace quillfen
