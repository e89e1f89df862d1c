// Saves survive a kill at any moment: a child process saves the player record in a loop and is killed
// (SIGKILL) after a random delay, hundreds of times, so kills land before, during and after the write of
// the temporary file and its rename. After every kill the save on disk must load whole, and be the last
// save or an earlier one, never a torn mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileManager.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

constexpr const char* kKey = "01234567890123456789012345678901";

// Record n: its list length follows n, so a record torn between two saves cannot pass the check.
PlayerData Record(std::int32_t n) {
    PlayerData data;
    data.gem = n;
    data.roleLevelData.emplace();
    for (std::int32_t i = 0; i < n % 97; ++i) data.roleLevelData->push_back({"Role" + std::to_string(i), n, i});
    return data;
}

bool IsWhole(const PlayerData& data) {
    if (!data.roleLevelData || std::int32_t(data.roleLevelData->size()) != data.gem % 97) return false;
    for (const RoleLevelData& role : *data.roleLevelData)
        if (role.level != data.gem) return false;
    return true;
}

TEST(SaveKillTest, EveryKillLeavesTheOldOrTheNewSaveWhole) {
    test::LogCapture logs;  // the loads log their paths; keep the test output short
    test::AssetTestFolder folder;
    SaveFileManager manager{SaveFileCodec(kKey)};
    manager.Init(folder.Path("data"), "device-A");
    PlayerData first = Record(1);
    manager.Save(first);

    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    constexpr int kKills = 300;
    int lost = 0;
    int torn = 0;
    std::int32_t lastSeen = 1;
    for (int round = 0; round < kKills; ++round) {
        const std::int32_t base = lastSeen + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (std::int32_t n = base;; ++n) {
                PlayerData next = Record(n);
                try {
                    manager.Save(next);
                } catch (...) {
                    _exit(3);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        const std::optional<PlayerData> loaded = manager.Load<PlayerData>();
        if (!loaded) {
            ++lost;
            break;
        }
        if (!IsWhole(*loaded) || loaded->gem < lastSeen) ++torn;
        lastSeen = loaded->gem;
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_GT(lastSeen, 1) << "no save ever completed between kills";
    // Killed writers leave their temporary files (one for each kill that fell inside a write); none is ever
    // read as the save, and the next save still works.
    int temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(manager.SaveDirectory()))
        if (entry.path().extension() == ".tmp") ++temporaries;
    PlayerData after = Record(lastSeen + 1);
    manager.Save(after);
    EXPECT_EQ(manager.Load<PlayerData>()->gem, lastSeen + 1);
    RecordProperty("kills", kKills);
    RecordProperty("lost", lost);
    RecordProperty("killedMidWrite", temporaries);
}

}  // namespace
}  // namespace quillfen
