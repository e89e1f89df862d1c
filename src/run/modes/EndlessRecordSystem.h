// Settles an endless run when it ends: picks the reward band of the wave the
// run reached, pays the account experience and gems (with the run's percent
// bonuses and a gem bonus from the player's Explore stars), draws role cards
// from the enemy families the band names, and keeps the figures for the
// endless result screen. Registered in endless mode after the endless
// controller, which resets it at the mode's start and calls SettleRun at the end.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameSystem.h"

namespace quillfen {

class EndlessData;
class EndlessRwardsCfg;

class EndlessRecordSystem : public GameSystem {
public:
    static constexpr std::string_view ClassName = "EndlessRecordSystem";
    // Role id and count, in the order each id was first drawn.
    using RoleCards = std::vector<std::pair<std::string, int>>;

    void Reset();
    void SettleRun(const EndlessData& data);

    int GetExp() const { return exp; }
    int GetGems() const { return gems; }
    float GetGemBonusRate() const { return gemBonusRate; }
    const RoleCards& GetRoleCards() const { return roleCards; }
    // Test seam: the record tests check which reward band a wave settled on.
    const EndlessRwardsCfg* GetRewardRow() const { return rewardRow; }

private:
    void AddCard(const std::string& roleId);

    int exp = 0;
    int gems = 0;
    float gemBonusRate = 0.0f;
    RoleCards roleCards;
    const EndlessRwardsCfg* rewardRow = nullptr;
};

}  // namespace quillfen
