// What the board asks of the battle shop: the sale of a role that is already off
// its cell (the shop announces the board count, destroys the card, unequips the
// role and pays its price). The battle shop implements it and is registered as
// "BattleShopSystem".
#pragma once

#include <memory>
#include <string_view>

namespace quillfen {

class IBoardRole;

class IBoardShop {
public:
    static constexpr std::string_view ClassName = "IBoardShop";
    static constexpr std::string_view RegisteredName = "BattleShopSystem";

    virtual ~IBoardShop() = default;
    virtual void SellRole(const std::shared_ptr<IBoardRole>& role) = 0;
};

}  // namespace quillfen
