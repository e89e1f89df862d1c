// The battle UI event bridge: each of its six keys reaches its screen with the
// event's arguments while the system is initialised, and nothing after.
#include <gtest/gtest.h>

#include "battle/board/BoardEventIds.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/world/RoundEventKeys.h"
#include "config/FateCfg.h"
#include "config/SkillCfg.h"
#include "core/EventCenter.h"
#include "core/SystemContainer.h"
#include "engine/core/MissingHook.h"
#include "run/uievents/BattleUiEventSystem.h"
#include "support/LogCapture.h"
#include "support/RecordingBattleScreens.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

class BattleUiEventSystemTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // The bridge reaches the battle's screens of its container, as in the battle scene.
        RegisterScreenPorts(systems, screens);
        system = &systems.Register<BattleUiEventSystem>();
        system->Init();
    }
    void TearDown() override {
        system->Destroy();
        RoleFixture::TearDown();
    }
    static void Post(std::string_view key, const EventArgs& args = {}) { EventCenter::Instance().Dispatch(key, args); }

    std::shared_ptr<RecordingBattleScreens> screens = std::make_shared<RecordingBattleScreens>();
    BattleUiEventSystem* system = nullptr;
    SkillCfg skill;
    FateCfg fate;
};

TEST_F(BattleUiEventSystemTest, EachKeyReachesItsScreen) {
    const engine::Vector3 at{12.0f, 0.0f, 0.0f};
    bool arrived = false;
    struct Case {
        std::string_view key;
        EventArgs args;
        std::string expected;
    };
    const Case cases[] = {
        {BoardEventIds::RoleInfoRequested, {MakeRole()}, "roleDetail Hero"},
        {RoundEventKeys::CountdownStarted, {}, "fightStart countdown"},
        {RoundEventKeys::RoundSetupStarted, {}, "fightStart newRound"},
        {BattleUiEventSystem::SkillTipRequested,
         {static_cast<const SkillCfg*>(&skill), at, false},
         "skillTip 12,false"},
        {BattleUiEventSystem::SkillTipRequested, {&fate, at}, "fateTip 12,true"},  // no flag: true
        {RoleEventKeys::CardPlaced, {engine::NodeHandle{}, at, true}, "positionCard 12,true"},
        {BoardEventIds::RoleCardFlyRequested,
         {engine::NodeHandle{}, static_cast<GridCell*>(nullptr), CardFlightDone([&arrived] { arrived = true; })},
         "moveCard none"},
    };
    for (const Case& c : cases) {
        screens->shown.clear();
        Post(c.key, c.args);
        EXPECT_EQ(screens->shown, std::vector<std::string>{c.expected}) << c.expected;
    }
    EXPECT_TRUE(arrived) << "the flight's completion is handed on";
}

TEST_F(BattleUiEventSystemTest, TipForAnythingButASkillOrFateRowShowsNothing) {
    Post(BattleUiEventSystem::SkillTipRequested, {std::string("Fate"), engine::Vector3{}});
    Post(BattleUiEventSystem::SkillTipRequested, {});
    Post(RoleEventKeys::CardPlaced, {engine::NodeHandle{}});  // arguments missing: logged, nothing
    EXPECT_TRUE(screens->shown.empty());
}

TEST_F(BattleUiEventSystemTest, NothingOpensAfterTheBattleSceneEnds) {
    system->Destroy();
    Post(RoundEventKeys::CountdownStarted);
    Post(BoardEventIds::RoleInfoRequested, {MakeRole()});
    EXPECT_TRUE(screens->shown.empty());
    system->Init();  // the fixture's tear-down destroys it again
}

TEST_F(BattleUiEventSystemTest, WithoutTheBattlesScreensEachRequestIsReportedAsAMissingJoin) {
    system->Destroy();
    SystemContainer bare;
    auto& bridge = bare.Register<BattleUiEventSystem>();
    bridge.Init();
    const engine::Vector3 at{12.0f, 0.0f, 0.0f};
    Post(BoardEventIds::RoleInfoRequested, {MakeRole()});
    Post(RoundEventKeys::CountdownStarted);
    Post(BattleUiEventSystem::SkillTipRequested, {static_cast<const SkillCfg*>(&skill), at});
    Post(BattleUiEventSystem::SkillTipRequested, {&fate, at});
    Post(RoleEventKeys::CardPlaced, {engine::NodeHandle{}, at, true});
    bridge.Destroy();
    EXPECT_EQ(engine::MissingHook::Reported(),
              (std::vector<std::string>{"IRunScreens.ShowRoleDetail", "IRunScreens.ShowFightStart",
                                        "IRunScreens.ShowSkillTip", "IRunScreens.ShowFateTip",
                                        "IRunScreens.PositionRoleCard"}));
    engine::MissingHook::Clear();
    EXPECT_TRUE(screens->shown.empty()) << "no other container's screens take them";
    system->Init();  // the fixture's tear-down destroys it again
}

}  // namespace
}  // namespace quillfen::test
