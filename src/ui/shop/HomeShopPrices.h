// What the home shop screens show of a good's price: today's price from the
// home shop system and whether the player's gems cover it. Without the lobby
// systems the price reads 0 and is not affordable.
#pragma once

#include <string>

namespace quillfen {

class ShopCfg;

struct HomeShopPrice {
    int price = 0;
    bool affordable = false;

    static HomeShopPrice Of(const ShopCfg& good);
    std::string Text() const { return std::to_string(price); }
};

}  // namespace quillfen
