// The battle UI event bridge: each of its six keys reaches its screen with the
// event's arguments while the system is initialised, and nothing after.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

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

// Runs the bridge in the fixture's container with recording screens: a test posts an event and
// reads in screens->shown which screen call came out, written as text with its arguments.
class BattleUiEventSystemTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // The bridge reaches the battle's screens of its container, as in the battle scene.
        RegisterScreenPorts(systems, screens);
        // Only the address is kept; the instance belongs to the container, so the pointer must not
        // be used once the container is gone.
        system = &systems.Register<BattleUiEventSystem>();
        system->Init();
    }
    void TearDown() override {
        // Stops the listening before the base fixture is torn down, because the EventCenter is
        // shared by the whole process.
        system->Destroy();
        RoleFixture::TearDown();
    }
    // Args is deduced from the key alone; type_identity_t keeps the other parameters out of
    // deduction. That lets a plain &skill, a nullptr or a lambda convert to the type the key
    // declares instead of causing a deduction conflict.
    template <class... Args>
    static void Post(const EventKey<Args...>& key, std::type_identity_t<Args>... args) {
        EventCenter::Instance().Publish(key, std::move(args)...);
    }

    std::shared_ptr<RecordingBattleScreens> screens = std::make_shared<RecordingBattleScreens>();
    BattleUiEventSystem* system = nullptr;
    SkillCfg skill;
    FateCfg fate;
};

TEST_F(BattleUiEventSystemTest, EachKeyReachesItsScreen) {
    // The x of 12 comes back in the expected texts, as in "skillTip 12,false", which shows that
    // the position is passed on unchanged.
    const engine::Vector3 at{12.0f, 0.0f, 0.0f};
    bool arrived = false;
    // Each case publishes one event and names the one screen call it makes.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Post(BoardEventIds::RoleInfoRequested, MakeRole()); }, "roleDetail Hero"},
        {[&] { Post(RoundEventKeys::CountdownStarted); }, "fightStart countdown"},
        {[&] { Post(RoundEventKeys::RoundSetupStarted); }, "fightStart newRound"},
        {[&] { Post(BattleUiEventSystem::SkillTipRequested, &skill, at, false); }, "skillTip 12,false"},
        {[&] { Post(BattleUiEventSystem::SkillTipRequested, &fate, at, true); }, "fateTip 12,true"},
        {[&] { Post(RoleEventKeys::CardPlaced, engine::NodeHandle{}, at, true); }, "positionCard 12,true"},
        {[&] {
             // The completion sets arrived only if it travels through the bridge to the screen and
             // is run there.
             Post(BoardEventIds::RoleCardFlyRequested, engine::NodeHandle{}, nullptr,
                  CardFlightDone([&arrived] { arrived = true; }));
         },
         "moveCard none"},
    };
    // Seven cases cover six keys, since SkillTipRequested appears twice: the type of the row
    // pointer decides between the skill tip and the fate tip.
    for (const auto& [publish, expected] : cases) {
        // Cleared before each event, so the comparison also fails on a second, unwanted screen
        // call.
        screens->shown.clear();
        publish();
        EXPECT_EQ(screens->shown, std::vector<std::string>{expected}) << expected;
    }
    EXPECT_TRUE(arrived) << "the flight's completion is handed on";
}

TEST_F(BattleUiEventSystemTest, TipForNoRowShowsNothing) {
    // The casts give each null a row type, so both the skill and the fate branch are tried with no
    // row.
    Post(BattleUiEventSystem::SkillTipRequested, static_cast<const SkillCfg*>(nullptr), engine::Vector3{}, true);
    Post(BattleUiEventSystem::SkillTipRequested, static_cast<const FateCfg*>(nullptr), engine::Vector3{}, true);
    EXPECT_TRUE(screens->shown.empty());
}

TEST_F(BattleUiEventSystemTest, NothingOpensAfterTheBattleSceneEnds) {
    system->Destroy();
    Post(RoundEventKeys::CountdownStarted);
    Post(BoardEventIds::RoleInfoRequested, MakeRole());
    EXPECT_TRUE(screens->shown.empty());
    system->Init();  // the fixture's tear-down destroys it again
}

TEST_F(BattleUiEventSystemTest, WithoutTheBattlesScreensEachRequestIsReportedAsAMissingJoin) {
    // The fixture's own bridge would hear the same events and fill its screens, so it has to stop
    // before the bare one starts.
    system->Destroy();
    // No screen ports are registered here, which leaves the bridge with nothing to find when an
    // event arrives.
    SystemContainer bare;
    auto& bridge = bare.Register<BattleUiEventSystem>();
    bridge.Init();
    const engine::Vector3 at{12.0f, 0.0f, 0.0f};
    Post(BoardEventIds::RoleInfoRequested, MakeRole());
    Post(RoundEventKeys::CountdownStarted);
    Post(BattleUiEventSystem::SkillTipRequested, &skill, at, true);
    Post(BattleUiEventSystem::SkillTipRequested, &fate, at, true);
    Post(RoleEventKeys::CardPlaced, engine::NodeHandle{}, at, true);
    bridge.Destroy();
    // One report per event, in the order posted; ShowFightStart comes from the countdown.
    EXPECT_EQ(engine::MissingHook::Reported(),
              (std::vector<std::string>{"IRunScreens.ShowRoleDetail", "IRunScreens.ShowFightStart",
                                        "IRunScreens.ShowSkillTip", "IRunScreens.ShowFateTip",
                                        "IRunScreens.PositionRoleCard"}));
    // The reports are static state, so they are cleared here rather than left for a later reader.
    engine::MissingHook::Clear();
    EXPECT_TRUE(screens->shown.empty()) << "no other container's screens take them";
    system->Init();  // the fixture's tear-down destroys it again
}

}  // namespace
}  // namespace quillfen::test
