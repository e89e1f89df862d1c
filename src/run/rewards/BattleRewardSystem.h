// BattleRewardSystem: the battle system through which the rewards of a run
// land. It hands one reward entry to the system that owns that kind of thing:
// run resources to the run controller, roles to the board, equipment to the
// bag; and it takes one random role away from the player. It keeps no state:
// the receiving systems decide every limit (full bench, coin cap, level cap).
//
// One per battle scene, registered after the board and before the equipment
// system; the fight rewards of the run controller, the trader and the random
// role dialog results call it. Siblings are looked up at each call.
#pragma once
#include <string_view>

#include "core/GameSystem.h"
#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

class RoleCfg;

class BattleRewardSystem : public GameSystem {
public:
    static constexpr std::string_view ClassName = "BattleRewardSystem";

    // Applies the entry; an undefined kind, a role that finds no place or an
    // equipment count below 1 grants nothing, silently.
    void GrantItem(const BattleItemEntry& entry);
    // Removes one role, chosen at random among the bench and board roles, and
    // returns its row; null when the player has none.
    const RoleCfg* TakeRandomRole();
};

}  // namespace quillfen
