// What the run modes need of the app around the battle: the game mode flow,
// the leaderboard and the analytics (their screens are the battle's screens of
// the container). (The decks and the player's profile are lobby systems, called
// directly through LobbySystems.) The app installs the handlers at
// start-up and tests install their own. A missing leaderboard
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

class ModeServices {
public:
    struct Handlers {
        // The game mode flow: the mode of the run and the endless row it chose.
        std::function<GameMode()> getMode;
        std::function<std::string()> getEndlessCfgId;
        // The endless leaderboard: the player's score, and a report that is not awaited.
        std::function<std::int64_t()> getLeaderboardScore;
        std::function<void(std::int64_t)> reportEndlessScore;
        // Analytics "GameProgress" with "EndLess" = the wave.
        std::function<void(int)> analyticsEndlessProgress;
        // The explore run: the chapter chosen in the lobby, the analytics.
        std::function<std::string()> getChapterId;
        std::function<void(const std::string& chapterId, int stage)> analyticsExploreProgress;
        std::function<void(const std::string& chapterId)> analyticsExploreComplete;
        // The local date and time in ticks of 100 ns since 1 January of year 1.
        std::function<std::int64_t()> nowTicks;
    };

    static void SetHandlers(Handlers handlers);
    static const Handlers& Get();

    static GameMode GetMode();
    static std::int64_t NowTicks();
};

}  // namespace quillfen
