// What the home shop screens show of a good's price: today's price from the
// home shop system and whether the player's gems cover it. Without the lobby
// systems the price reads 0 and is not affordable.
#pragma once

#include <string>
#include <string_view>

namespace quillfen {

class ShopCfg;

struct HomeShopPrice {
    int price = 0;
    bool affordable = false;

    static HomeShopPrice Of(const ShopCfg& good);
    std::string Text() const { return std::to_string(price); }
    // The price of a good paid with real money (its first price), as text with two decimals: "4.99".
    static std::string MoneyText(const ShopCfg& good);
    static constexpr std::string_view MoneyPriceKey = "UI_Shop_MoneyPrice";
    static constexpr std::string_view NoPaymentsKey = "UI_Shop_NoPayments";
};

}  // namespace quillfen
