// Every battle test must leave the process as it found it: this binary runs
// all of them in one process (and ctest runs each alone), so a global one test
// installs and keeps would change what the next one sees. The check below
// notes the battle's process-wide state before each test and fails the test
// that ends with any of it changed, naming what changed. Put a global back
// with the scoped guards in tests/support (ScopedRoleStates,
// ScopedBattleCatalog, ScopedClassFactory, ScopedValue,
// ScopedPrefabTypes, ScopedRandom).
//
// Not checked: what has no getter (the screen handlers, the map and mode
// sources, which fixtures set back to none) and the engine's frame time and clocks, which the engine resets when
// it is made and when it goes; the time scale is checked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardEventIds.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/BuffBase.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/role/RoleStates.h"
#include "battle/role/SkillBase.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventCenter.h"
#include "engine/core/Random.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/time/Time.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/TalentFactory.h"

namespace quillfen {
namespace {

// The event-centre keys the battle posts; a listener left on one outlives its test.
constexpr std::string_view EventKeys[] = {
    BoardEventIds::BoardCountChanged.Name(),   BoardEventIds::BoardRoleRemoved.Name(),
    BoardEventIds::BoardRoleSpawned.Name(),    BoardEventIds::CellHoverCleared.Name(),
    BoardEventIds::DragGestureEnded.Name(),    BoardEventIds::DragGestureStarted.Name(),
    BoardEventIds::HudItemRequested.Name(),    BoardEventIds::RoleCardFlyRequested.Name(),
    BoardEventIds::RoleDragStarted.Name(),     BoardEventIds::RoleDropped.Name(),
    BoardEventIds::RoleInfoRequested.Name(),   RoleEventKeys::CardPlaced.Name(),
    RoleEventKeys::DamageDealt.Name(),         RoleEventKeys::HudPopup.Name(),
    RoundEventKeys::RoundSetupStarted.Name(),  RoundEventKeys::RoundSetupEnded.Name(),
    RoundEventKeys::RoundWaitStarted.Name(),   RoundEventKeys::RoundWaitEnded.Name(),
    RoundEventKeys::IncomeChanged.Name(),      RoundEventKeys::WaveChanged.Name(),
    RoundEventKeys::CountdownStarted.Name(),   RoundEventKeys::CountdownEnded.Name(),
    RoundEventKeys::FightStarted.Name(),       RoundEventKeys::FightEntered.Name(),
    RoundEventKeys::FightClockTick.Name(),     RoundEventKeys::FightEnded.Name(),
    RoundEventKeys::RoundSettleStarted.Name(), RoundEventKeys::RoundSettleEnded.Name(),
    RoundEventKeys::RoundOverStarted.Name(),   RoundEventKeys::RoundOverEnded.Name(),
};

template <class Map>
std::string Names(const Map& map) {
    std::string names;
    for (const auto& [name, maker] : map) names += " " + name;
    return names;
}

// One line per global, so a change names itself.
std::vector<std::string> Snapshot() {
    std::vector<std::string> lines;
    auto line = [&lines](const std::string& name, const auto&... values) {
        std::ostringstream out;
        out << name << ":";
        ((out << " " << values), ...);
        lines.push_back(out.str());
    };
    line("RoleStates", RoleStates::global, RoleStates::standby, RoleStates::battleStart, RoleStates::dead);
    // A binding left behind would point the next test at a container that is gone.
    line("BattleRuntime", BattleRuntime::GetSystems(), BattleRuntime::GetLogicFrameCount(),
         BattleRuntime::GetRenderUpdateInterpolation());
    line("BattleSystemCatalog", Names(BattleSystemCatalog::Save()));
    line("SkillBase::Factory", Names(SkillBase::Factory().Save()));
    line("BuffBase::Factory", Names(BuffBase::Factory().Save()));
    line("SharedRandom", &engine::SharedRandom::Get(), engine::SharedRandom::Get().StateHash());
    line("BattleMono::Instance", BattleMono::Instance());
    line("LobbySystems", LobbySystems::GetContainer());
    std::string talents;
    for (const std::string& name : TalentFactory::Instance().Names()) talents += " " + name;
    line("TalentFactory", talents);
    // The battle's speed toggle sets it.
    line("Time::TimeScale", engine::Time::TimeScale());
    std::string types;
    for (const std::string& type : engine::PrefabRegistry::RegisteredTypes()) types += " " + type;
    line("PrefabRegistry", types);
    for (std::string_view key : EventKeys) {
        line("EventCenter " + std::string(key), EventCenter::Instance().ListenerCount(key));
    }
    return lines;
}

class BattleGlobalsCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { before_ = Snapshot(); }
    // Runs before the result is printed (end events go to listeners in reverse order).
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::vector<std::string> after = Snapshot();
        for (std::size_t i = 0; i < after.size() && i < before_.size(); ++i) {
            if (after[i] != before_[i]) {
                ADD_FAILURE() << "the test left a global changed:\n  before " << before_[i] << "\n  after  "
                              << after[i];
            }
        }
    }

    std::vector<std::string> before_;
};

// Google Test owns its listeners.
const bool checkInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new BattleGlobalsCheck);
    return true;
}();

}  // namespace
}  // namespace quillfen
