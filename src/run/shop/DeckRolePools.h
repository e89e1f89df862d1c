// DeckRolePools: where the battle shop gets its pools of role ids by cost tier
// in the Endless and Explore modes: the lobby deck system's role pools of the
// run's deck (DeckSystem::BuildRolePools). Without lobby systems (a lone
// battle in a test or tool) the shop uses the pools the deck system gives for
// a run without a stored deck (the built-in list of one-star roles); a test
// may install pools of its own instead.
//
// Process-wide; main thread only. Read by BattleShopSystem::ResetRolePools.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillfen {

class DeckRolePools {
public:
    // Per cost tier 1 to 5, the role ids in the order they were added, each with its weight.
    using Pools = std::map<int, std::vector<std::pair<std::string, int>>>;
    using Source = std::function<Pools(int deckId)>;

    DeckRolePools() = delete;

    static constexpr int Weight = 4;

    // Installs a test's own pools in place of the lobby's (empty: back to the lobby).
    static void SetSource(Source source);
    // The installed source's pools of the deck, else the lobby deck system's, else BuiltIn().
    static Pools Build(int deckId);
    // Five empty tiers, then every id of the built-in list whose RoleCfg row
    // exists and is a one-star row, under its cost with weight 4.
    static Pools BuiltIn();
    // Five empty tiers 1 to 5.
    static Pools Empty();
    // Appends the id under the tier with weight 4 unless it is there already;
    // a tier outside 1 to 5 is refused (logged).
    static void Enter(Pools& pools, int tier, const std::string& roleId);

private:
    static Source& CurrentSource();
};

}  // namespace quillfen
