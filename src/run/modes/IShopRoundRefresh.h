// The role shop's free redraw at the start of a round (found under
// "BattleShopSystem"): a locked shop keeps its offers once and unlocks.
#pragma once
#include <string_view>

namespace quillfen {

class IShopRoundRefresh {
public:
    static constexpr std::string_view ClassName = "IShopRoundRefresh";
    virtual ~IShopRoundRefresh() = default;
    virtual void RefreshForNewRound() = 0;
};

}  // namespace quillfen
