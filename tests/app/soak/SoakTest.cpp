// The soak: many headless fights of random teams dealt from the shipped roles, each on a fresh engine, so
// that a crash, a sanitizer report or a leak that only rare teams meet shows up. Not part of the normal test
// run (scripts/soak.sh runs it): QUILLFEN_SOAK_FIGHTS fights in all, split over QUILLFEN_SOAK_SHARDS processes,
// this one playing those whose number modulo the shard count is QUILLFEN_SOAK_SHARD. The teams and seeds come
// from the fight's number alone, so a failing fight is replayed by its number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "config/RoleCfg.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

TEST(Soak, RandomTeamsFromTheShippedRolesFightToTheirEnd) {
    ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
    const std::vector<const RoleCfg*> roles = FightScene::FightableRoles();
    ASSERT_FALSE(roles.empty());
    const int fights = EnvInt("QUILLFEN_SOAK_FIGHTS", 100);
    const int shards = std::max(1, EnvInt("QUILLFEN_SOAK_SHARDS", 1));
    const int shard = EnvInt("QUILLFEN_SOAK_SHARD", 0);
    const int teamMax = std::clamp(EnvInt("QUILLFEN_SOAK_TEAM_MAX", 10), 1, 30);
    LogCapture logs;  // the fights log freely; the soak looks for crashes, not messages
    int played = 0;
    int unfinished = 0;
    int playerWins = 0;
    long long steps = 0;
    int longest = 0;
    for (int n = shard; n < fights; n += shards) {
        // The teams of fight n: its own generator, never the game's shared random.
        std::mt19937 deal(static_cast<std::uint32_t>(n) * 2654435761u + 17u);
        std::uniform_int_distribution<int> size(1, teamMax);
        std::uniform_int_distribution<std::size_t> pick(0, roles.size() - 1);
        std::vector<const RoleCfg*> players(static_cast<std::size_t>(size(deal)));
        std::vector<const RoleCfg*> enemies(static_cast<std::size_t>(size(deal)));
        for (auto& role : players) role = roles[pick(deal)];
        for (auto& role : enemies) role = roles[pick(deal)];
        HeadlessEngine engine;
        FightScene scene;
        scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
        scene.Build(static_cast<std::int32_t>(n), players, enemies);
        const FightScene::Result result = scene.Run(400000);
        ++played;
        if (!result.finished) {
            ++unfinished;
            ADD_FAILURE() << "fight " << n << " did not reach its end";
        }
        playerWins += result.playerWon ? 1 : 0;
        steps += result.logicFrames;
        longest = std::max(longest, result.logicFrames);
        logs.Clear();
    }
    std::cout << "soak shard " << shard << "/" << shards << ": " << played << " fights, " << unfinished
              << " unfinished, " << playerWins << " won by the player's side, " << steps << " logic steps, longest "
              << longest << "\n";
}

}  // namespace
}  // namespace quillfen::test
