// What the run modes need of the app around the battle: the game mode flow,
// the result screens that take set-up values, the leaderboard and the
// analytics. (The decks and the player's profile are lobby systems, called
// directly through LobbySystems.) The app installs the handlers at
// start-up and tests install their own. A missing screen or leaderboard
// handler is reported as a missing join; the others do nothing (or answer
// their neutral value), so a battle runs headless without them.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/GameMode.h"
#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

class EndlessData;

class ModeServices {
public:
    struct Handlers {
        // Screens that take values (the plain ones open through the battle's screens).
        std::function<void(bool win)> showRoundResult;
        std::function<void(const std::vector<BattleItemEntry>&)> showFightRewards;
        std::function<void(bool win)> showBattleResult;
        std::function<void(const EndlessData&)> showEndlessResult;
        // The explore run: the map screen and the result.
        std::function<void()> showExploreMap;
        std::function<void()> hideExploreMap;
        std::function<void(bool win)> showExploreResult;
    };

    static void SetHandlers(Handlers handlers);
    static const Handlers& Get();
};

}  // namespace quillfen
