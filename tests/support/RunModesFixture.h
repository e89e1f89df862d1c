// Test helpers for the run modes: a container with a run controller and
// the real run systems it reaches, a record of the run events,
// the screens and tips asked for, the mode services installed for the test,
// and private save files. Everything it installs is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/RunStart.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/SystemContainer.h"
#include "meta/save/SaveFileManager.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/modes/EndlessData.h"
#include "battle/world/ModeSaveData.h"
#include "run/modes/RunModeSystem.h"
#include "run/rewards/BattleRewardSystem.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "support/EventRecorder.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingBattleScreens.h"
#include "support/RecordingLeaderboard.h"

namespace quillfen::test {

using RunLog = std::vector<std::string>;

class RunModesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saveDir_ = std::filesystem::temp_directory_path() /
                   ("quillfen-run-modes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir_);
        saves.Init(saveDir_, "run-modes-test-device");
        // The battle's screens log their requests and tips with the rest of the run.
        battleScreens->journal = [this](const std::string& line) { log.push_back(line); };
        RegisterScreenPorts(container, battleScreens);
        container.Register<IAnalytics>(analytics);
        container.Register<ILeaderboard>(leaderboard);
        // What the run starts from, as the battle root registers it; the tests set its mode, rows and rosters.
        runStart = &container.Register<RunStartSystem>(std::make_shared<RunStartSystem>(RunStart{}));
        start().deckPools = [this](int deckId) {
            shopDecks.push_back(deckId);
            DeckRolePools::Pools pools = DeckRolePools::Empty();
            for (const char* id : {"Pup_1", "Cat_1", "Owl_1", "Elk_1", "Yak_1"}) DeckRolePools::Enter(pools, 1, id);
            return pools;
        };
        // The run's events, in the log as "event.<name>" with an int argument after it.
        runEvents_.emplace(&log);
        const std::pair<EventKey<>, const char*> bare[] = {{RunEventKeys::CoinChanged, "CoinChanged"},
                                                           {RunEventKeys::HpChanged, "HpChanged"},
                                                           {RunEventKeys::ExpChanged, "ExpChanged"},
                                                           {RunEventKeys::PopulationChanged, "PopulationChanged"},
                                                           {RunEventKeys::Refused, "Refused"},
                                                           {RunEventKeys::ModeStarted, "ModeStarted"},
                                                           {RunEventKeys::IncomeChanged, "IncomeChanged"}};
        for (const auto& [key, name] : bare) runEvents_->Add(key, std::string("event.") + name);
        const std::pair<EventKey<int>, const char*> amounts[] = {{RunEventKeys::CoinSpent, "CoinSpent"},
                                                                 {RunEventKeys::CoinGained, "CoinGained"},
                                                                 {RunEventKeys::ExpGained, "ExpGained"}};
        for (const auto& [key, name] : amounts) runEvents_->Add(key, std::string("event.") + name);
    }

    void TearDown() override {
        runEvents_.reset();
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }

    RunStart& start() { return runStart->Value(); }

    // Registers the mode under BattleModeSystem beside the real run systems it
    // saves and grants through (the fates need a battle world: the run tests
    // with a whole battle cover them).
    template <class Mode>
    Mode& Build(std::shared_ptr<Mode> mode) {
        equipment = &container.Register<EquipmentSystem>();
        equipmentShop = &container.Register<EquipmentShopSystem>();
        shop = &container.Register<BattleShopSystem>();
        newbie = &container.Register<NewbieRewardSystem>();
        rewards = &container.Register<BattleRewardSystem>();
        container.Register<BattleModeSystem>(mode);
        mode->UseSaveFiles(saves);
        return *mode;
    }

    // Only the entries of the log that start with the prefix.
    RunLog Filter(std::string_view prefix) const {
        RunLog out;
        for (const std::string& entry : log) {
            if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
        }
        return out;
    }
    int Count(std::string_view entry) const {
        int n = 0;
        for (const std::string& e : log) n += e == entry ? 1 : 0;
        return n;
    }

    const std::filesystem::path& SaveDir() const { return saveDir_; }

    // The save files of the test (its own folder and key).
    SaveFileManager saves{SaveFileCodec("20202020202020202020202020202020")};
    SystemContainer container;
    RunStartSystem* runStart = nullptr;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingLeaderboard> leaderboard = std::make_shared<RecordingLeaderboard>();
    std::shared_ptr<RecordingBattleScreens> battleScreens = std::make_shared<RecordingBattleScreens>();
    EquipmentSystem* equipment = nullptr;
    EquipmentShopSystem* equipmentShop = nullptr;
    BattleShopSystem* shop = nullptr;
    NewbieRewardSystem* newbie = nullptr;
    BattleRewardSystem* rewards = nullptr;
    RunLog log;
    std::vector<int> shopDecks;  // the deck of every pool the role shop asked for

private:
    std::optional<EventLog> runEvents_;
    std::filesystem::path saveDir_;
};

// A run mode's own system over a fresh Endless record, its counters read from it: the fixture of the tests of
// the run's resources and sums.
class RunStatsFixture : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        mode = &Build(std::make_shared<RunModeSystem>());
        mode->SetSaveData(std::make_shared<EndlessData>());
        stats().ReadFrom(*mode->GetBattleData());
    }
    RunStats& stats() { return mode->GetRunStats(); }
    RunModeSystem* mode = nullptr;
};

}  // namespace quillfen::test
