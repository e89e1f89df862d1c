// The running battle as the logic reads it: a binding makes its container and
// clock the running battle's until it goes, a system the caller needs is found
// there or reported as a missing join, and a sound reaches the battle's sounds
// in that container or is reported as a missing join.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "core/SystemContainer.h"
#include "engine/core/MissingHook.h"
#include "core/GameSystem.h"
#include "support/RecordingBattleSounds.h"

namespace quillfen {
namespace {

class LookedUpSystem : public GameSystem {
public:
    static constexpr std::string_view ClassName = "LookedUpSystem";
};

TEST(BattleRuntime, ABindingIsTheRunningBattleUntilItGoesAndThenTheOneBeforeIs) {
    SystemContainer outer;
    SystemContainer inner;
    EXPECT_EQ(BattleRuntime::GetSystems(), nullptr);
    {
        BattleRuntime::Binding first(outer);
        first.logicFrameCount = 4;
        first.renderUpdateInterpolation = 0.5f;
        {
            const BattleRuntime::Binding second(inner);
            EXPECT_EQ(BattleRuntime::GetSystems(), &inner);
            EXPECT_EQ(BattleRuntime::GetLogicFrameCount(), 0);
        }
        EXPECT_EQ(BattleRuntime::GetSystems(), &outer);
        EXPECT_EQ(BattleRuntime::GetLogicFrameCount(), 4);
        EXPECT_FLOAT_EQ(BattleRuntime::GetRenderUpdateInterpolation(), 0.5f);
    }
    EXPECT_EQ(BattleRuntime::GetSystems(), nullptr);
    EXPECT_EQ(BattleRuntime::GetLogicFrameCount(), 0);

    // One that goes out of turn leaves the newer one running, and the newer one leaves no battle behind.
    std::optional<BattleRuntime::Binding> older(std::in_place, outer);
    std::optional<BattleRuntime::Binding> newer(std::in_place, inner);
    older.reset();
    EXPECT_EQ(BattleRuntime::GetSystems(), &inner);
    newer.reset();
    EXPECT_EQ(BattleRuntime::GetSystems(), nullptr);
}

TEST(BattleRuntime, ASoundGoesToTheRunningBattlesSoundsOrIsReportedByName) {
    BattleRuntime::PlaySoundWithCooldown("Battle_Dodge", 0.2f);
    EXPECT_EQ(engine::MissingHook::Reported(), (std::vector<std::string>{"IBattleSounds.PlaySoundWithCooldown"}));
    engine::MissingHook::Clear();

    SystemContainer systems;
    const auto sounds = std::make_shared<test::RecordingBattleSounds>();
    std::vector<std::string> played;
    sounds->onSoundWithCooldown = [&played](std::string_view clip, float seconds) {
        played.push_back(std::string(clip) + " " + std::to_string(seconds).substr(0, 3));
    };
    systems.Register<IBattleSounds>(sounds);
    {
        const BattleRuntime::Binding running(systems);
        BattleRuntime::PlaySoundWithCooldown("Battle_Dodge", 0.2f);
    }
    sounds->onSoundWithCooldown = nullptr;
    EXPECT_EQ(played, (std::vector<std::string>{"Battle_Dodge 0.2"}));
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

TEST(BattleRuntime, ANeededSystemThatIsNotThereIsReportedByNameAndAnOptionalOneIsNot) {
    struct Case {
        const char* what;
        bool battle;
        bool registered;
        std::vector<std::string> reported;  // by the needed lookup; the optional one reports nothing
    };
    const std::vector<Case> cases = {
        {"no battle running", false, false, {"BattleRuntime.LookedUpSystem"}},
        {"a battle without the system", true, false, {"BattleRuntime.LookedUpSystem"}},
        {"a battle with the system", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemContainer systems;
        LookedUpSystem* system = c.registered ? &systems.Register<LookedUpSystem>() : nullptr;
        std::optional<BattleRuntime::Binding> running;
        if (c.battle) running.emplace(systems);

        EXPECT_EQ(BattleRuntime::GetOptionalSystem<LookedUpSystem>(), system);
        EXPECT_TRUE(engine::MissingHook::Reported().empty());
        EXPECT_EQ(BattleRuntime::GetSystem<LookedUpSystem>(), system);
        EXPECT_EQ(engine::MissingHook::Reported(), c.reported);
        engine::MissingHook::Clear();
    }
    // Under a key of its own, the key is what is named.
    SystemContainer systems;
    const BattleRuntime::Binding running(systems);
    EXPECT_EQ(BattleRuntime::GetSystem<LookedUpSystem>("TheBoard"), nullptr);
    EXPECT_EQ(engine::MissingHook::Reported(), (std::vector<std::string>{"BattleRuntime.TheBoard"}));
    engine::MissingHook::Clear();
}

TEST(BattleRuntime, EveryBindingHasASerialOfItsOwn) {
    SystemContainer systems;
    EXPECT_EQ(BattleRuntime::GetBindingSerial(), 0u) << "no battle";
    std::uint64_t outerSerial = 0;
    std::uint64_t innerSerial = 0;
    {
        const BattleRuntime::Binding outer(systems);
        outerSerial = BattleRuntime::GetBindingSerial();
        EXPECT_NE(outerSerial, 0u);
        {
            const BattleRuntime::Binding inner(systems);
            innerSerial = BattleRuntime::GetBindingSerial();
            EXPECT_NE(innerSerial, outerSerial) << "the same container, another battle";
        }
        EXPECT_EQ(BattleRuntime::GetBindingSerial(), outerSerial) << "the one before runs again";
    }
    // A binding made where an earlier one stood is another battle all the same.
    const BattleRuntime::Binding later(systems);
    EXPECT_NE(BattleRuntime::GetBindingSerial(), outerSerial);
    EXPECT_NE(BattleRuntime::GetBindingSerial(), innerSerial);
}

}  // namespace
}  // namespace quillfen
