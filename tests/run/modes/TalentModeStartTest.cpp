// A learned run-resource talent in a real mode start: the mode sends its start
// twice (before and after it takes its run record), so the talent acts twice
// and the run keeps the second change.
#include <gtest/gtest.h>

#include <optional>

#include <memory>

#include "battle/role/BattleRuntime.h"
#include "battle/talents/BattlePropertyTalent.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "meta/progression/TalentFactory.h"
#include "meta/progression/TalentSystem.h"
#include "run/modes/SimulatorModeSystem.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/RunModesFixture.h"
#include "support/ScopedLobby.h"

namespace quillfen::test {
namespace {

class TalentModeStartTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        RegisterTalentKinds();
        // Run resource 8 is the temporary population, which the mode's refill sets back to 0.
        tables.Set("TalentCfg", "Crowd|n|d|x|1|5|2|1.5|BattlePropertyTalent|8||0|i");
        lobby = std::make_unique<ScopedLobby>(tables.Source());
        mode = &Build(std::make_shared<SimulatorModeSystem>());
        running.emplace(container);
    }
    void TearDown() override {
        running.reset();
        lobby.reset();
        TalentFactory::Instance().Unregister(BattlePropertyTalent::ClassName);
        RunModesFixture::TearDown();
    }
    std::optional<BattleRuntime::Binding> running;
    LogCapture logs;  // the simulator finds no battle world to queue its waves in
    ScopedConfigTables tables;
    std::unique_ptr<ScopedLobby> lobby;
    SimulatorModeSystem* mode = nullptr;
};

TEST_F(TalentModeStartTest, TheRunKeepsTheChangeOfTheSecondModeStart) {
    mode->StartMode();
    EXPECT_EQ(mode->GetRunStats().GetTempPopulation(), 0);  // nothing learned

    ASSERT_TRUE(lobby->Talents().Upgrade("Crowd"));  // level 1: 2
    mode->StartMode();
    EXPECT_EQ(Count("event.ModeStarted"), 4);
    EXPECT_EQ(mode->GetRunStats().GetTempPopulation(), 2);  // once, not twice

    lobby->Talents().ResetTalents();
    mode->StartMode();
    EXPECT_EQ(mode->GetRunStats().GetTempPopulation(), 0);
}

}  // namespace
}  // namespace quillfen::test
