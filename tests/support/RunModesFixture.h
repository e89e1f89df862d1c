// Test helpers for the run modes: a container with a run controller and
// stand-ins for the systems it reaches by name, a record of the run events,
// the screens and tips asked for, the mode services installed for the test,
// and private save files. Everything it installs is put back afterwards.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/board/BoardFeedback.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/ScreenRequests.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/SystemContainer.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/IFightRewardSource.h"
#include "run/modes/IModeSaveParticipant.h"
#include "run/modes/IRewardGranter.h"
#include "run/modes/IShopRoundRefresh.h"
#include "run/modes/ModeSaveData.h"
#include "run/modes/ModeServices.h"

namespace quillfen::test {

using RunLog = std::vector<std::string>;

// Answers for the equipment, equipment shop, role shop, new-player track, fates
// and rewards; logs every call with the name it was found under.
class StandInRunParticipant : public GameSystem,
                              public IModeSaveParticipant,
                              public IFightRewardSource,
                              public IRewardGranter,
                              public IShopRoundRefresh {
public:
    static constexpr std::string_view ClassName = "StandInRunParticipant";
    StandInRunParticipant(std::string name, RunLog& log) : name_(std::move(name)), log_(&log) {}

    void Restore(ModeSaveData& data) override {
        log_->push_back(name_ + ".Restore deck " + std::to_string(data.DeckId));
    }
    void Load(ModeSaveData&) override { log_->push_back(name_ + ".Load"); }
    void Save(ModeSaveData&) override { log_->push_back(name_ + ".Save"); }
    std::vector<BattleItemEntry> GetSurviveRewards() override { return surviveRewards; }
    void GrantItem(const BattleItemEntry& item) override {
        log_->push_back(name_ + ".Grant " + std::to_string(static_cast<int>(item.type)) + "x" +
                        std::to_string(item.count));
        if (onGrant) onGrant(item);
    }
    void RefreshForNewRound() override { log_->push_back(name_ + ".RefreshForNewRound"); }

    std::vector<BattleItemEntry> surviveRewards;
    std::function<void(const BattleItemEntry&)> onGrant;

private:
    std::string name_;
    RunLog* log_;
};

class RunModesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saveDir_ = std::filesystem::temp_directory_path() /
                   ("quillfen-run-modes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir_);
        saves.Init(saveDir_, "run-modes-test-device");
        ScreenRequests::SetHandlers([this](std::string_view s) { log.push_back("open " + std::string(s)); },
                                    [this](std::string_view s) { log.push_back("close " + std::string(s)); });
        BoardFeedback::Handlers feedback;
        feedback.showTip = [this](std::string_view text) { log.push_back("tip " + std::string(text)); };
        BoardFeedback::SetHandlers(feedback);
        ModeServices::SetHandlers(services);
        const std::pair<std::string_view, const char*> keys[] = {
            {RunEventKeys::CoinChanged, "CoinChanged"},     {RunEventKeys::CoinSpent, "CoinSpent"},
            {RunEventKeys::CoinGained, "CoinGained"},       {RunEventKeys::HpChanged, "HpChanged"},
            {RunEventKeys::ExpGained, "ExpGained"},         {RunEventKeys::ExpChanged, "ExpChanged"},
            {RunEventKeys::PopulationChanged, "PopulationChanged"},
            {RunEventKeys::Refused, "Refused"},             {RunEventKeys::ModeStarted, "ModeStarted"},
            {RunEventKeys::IncomeChanged, "IncomeChanged"}};
        for (const auto& [key, name] : keys) {
            recorders_.push_back(std::make_unique<Recorder>(Recorder{name, &log}));
            EventCenter::Instance().AddListener(key, EventCallback(recorders_.back().get(), &Recorder::On));
            keys_.emplace_back(key, recorders_.back().get());
        }
    }

    void TearDown() override {
        for (const auto& [key, recorder] : keys_) {
            EventCenter::Instance().RemoveListener(key, EventCallback(recorder, &Recorder::On));
        }
        ModeServices::SetHandlers({});
        BoardFeedback::SetHandlers({});
        ScreenRequests::SetHandlers({}, {});
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }

    // Installs `services` again after a test changed it.
    void ApplyServices() { ModeServices::SetHandlers(services); }

    // Registers the mode under BattleModeSystem and a stand-in under every name it reaches.
    template <class Mode>
    Mode& Build(std::shared_ptr<Mode> mode) {
        for (const char* name : {"EquipmentSystem", "EquipmentShopSystem", "BattleShopSystem", "NewbieRewardSystem",
                                 "FateSystem", "BattleRewardSystem"}) {
            auto system = std::make_shared<StandInRunParticipant>(name, log);
            container.Register<StandInRunParticipant>(system, name);
            standIns.push_back(system.get());
        }
        container.Register<BattleModeSystem>(mode);
        mode->UseSaveFiles(saves);
        return *mode;
    }
    StandInRunParticipant& Fates() { return *standIns[4]; }
    StandInRunParticipant& Rewards() { return *standIns[5]; }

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
    std::vector<StandInRunParticipant*> standIns;
    ModeServices::Handlers services;
    RunLog log;

private:
    struct Recorder {
        std::string name;
        RunLog* log;
        void On(const EventArgs& args) {
            std::string entry = "event." + name;
            if (!args.empty()) {
                if (const int* value = std::any_cast<int>(&args[0])) entry += " " + std::to_string(*value);
            }
            log->push_back(entry);
        }
    };
    std::vector<std::unique_ptr<Recorder>> recorders_;
    std::vector<std::pair<std::string_view, Recorder*>> keys_;
    std::filesystem::path saveDir_;
};

}  // namespace quillfen::test
