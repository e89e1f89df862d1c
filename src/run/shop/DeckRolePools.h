// DeckRolePools: the battle shop's pools of role ids by cost tier in the
// Endless and Explore modes: those of the run's deck from the run start's
// source (the game mode flow's reads the lobby deck system). A fight started
// with no source (a lone battle in a tool or test) uses the pools the deck
// system gives for a run without a stored deck (the built-in list of
// one-star roles). Read by BattleShopSystem::ResetRolePools.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/RunStart.h"

namespace quillfen {

class DeckRolePools {
public:
    // Per cost tier 1 to 5, the role ids in the order they were added, each with its weight.
    using Pools = RunStart::RolePools;
    using Source = std::function<Pools(int deckId)>;

    DeckRolePools() = delete;

    static constexpr int Weight = 4;

    // The source's pools of the deck, else BuiltIn().
    static Pools Build(int deckId, const Source& source);
    // Five empty tiers, then every id of the built-in list whose RoleCfg row
    // exists and is a one-star row, under its cost with weight 4.
    static Pools BuiltIn();
    // Five empty tiers 1 to 5.
    static Pools Empty();
    // Appends the id under the tier with weight 4 unless it is there already;
    // a tier outside 1 to 5 is refused (logged).
    static void Enter(Pools& pools, int tier, const std::string& roleId);
};

}  // namespace quillfen
