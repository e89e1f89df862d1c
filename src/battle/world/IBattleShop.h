// What the battle world asks of the battle shop: sell a role the board cannot
// keep (its card destroyed, its equipment to the bag, its price paid). The
// battle shop implements it and is registered under "BattleShopSystem".
#pragma once
#include <memory>
#include <string_view>

namespace quillfen {

class RoleEntity;

class IBattleShop {
public:
    static constexpr std::string_view ClassName = "IBattleShop";
    static constexpr std::string_view RegisteredName = "BattleShopSystem";

    virtual ~IBattleShop() = default;
    virtual void SellRole(const std::shared_ptr<RoleEntity>& role) = 0;
};

}  // namespace quillfen
