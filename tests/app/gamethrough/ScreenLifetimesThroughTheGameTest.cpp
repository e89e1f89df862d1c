// A game that ends with its screens open leaves nothing behind: the game started as the program starts it,
// into a run, the bag opened from the HUD and every other registered screen opened over it; the game then
// ends (its engine and what its start left go, no screen closed) and a new one starts in the same process.
// No listener of the ended game is left in the event centre, and every key its screens listened to that
// carries no arguments, and the bag's own insertion through the equipment system, reach only the new game's
// screens (under AddressSanitizer a call on a freed screen fails the test).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "battle/world/BattleMono.h"
#include "battle/world/RunEventKeys.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "explore/ExploreEventKeys.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/DeckSystem.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/equipment/EquipmentSystem.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

using Counts = std::map<std::string, std::size_t>;

Counts ListenerCounts() {
    Counts counts;
    for (const std::string& key : EventCenter::Instance().ListenedKeys()) {
        counts[key] = EventCenter::Instance().ListenerCount(key);
    }
    return counts;
}

// The game's keys that carry no arguments, each once (an alias under another name is the same key).
constexpr EventKey<> kBareKeys[] = {
    EventIds::Refused,
    EventIds::FightCountdown,
    EventIds::FightSecond,
    EventIds::ColorAssistChanged,
    EventIds::ShowAdRequested,
    EventIds::GuideClosed,
    EventIds::AdRewarded,
    RoundEventKeys::RoundSetupStarted,
    RoundEventKeys::RoundSetupEnded,
    RoundEventKeys::RoundWaitStarted,
    RoundEventKeys::RoundWaitEnded,
    RoundEventKeys::IncomeChanged,
    RoundEventKeys::WaveChanged,
    RoundEventKeys::CountdownEnded,
    RoundEventKeys::FightStarted,
    RoundEventKeys::FightEntered,
    RoundEventKeys::FightEnded,
    RoundEventKeys::RoundSettleStarted,
    RoundEventKeys::RoundSettleEnded,
    RoundEventKeys::RoundOverStarted,
    RoundEventKeys::RoundOverEnded,
    RunEventKeys::CoinChanged,
    RunEventKeys::HpChanged,
    RunEventKeys::ExpChanged,
    RunEventKeys::ModeStarted,
    BoardEventIds::BoardCountChanged,
    BoardEventIds::CellHoverCleared,
    BoardEventIds::RoleDropped,
    BoardEventIds::DragGestureEnded,
    ExploreEventKeys::DialogChosen,
    ExploreEventKeys::DialogFinished,
    ExploreEventKeys::TraderClosed,
    ExploreMapUI::RefreshAllKey,
    PlayerDataSystem::GemsChangedEvent,
    PlayerDataSystem::ExpChangedEvent,
    PlayerDataSystem::CardPackAddedEvent,
    PlayerDataSystem::CardPackRemovedEvent,
    PlayerDataSystem::DataRestoredEvent,
    DeckSystem::EditEndedEvent,
};

class ScreenLifetimesThroughTheGameTest : public GameThroughTest {
protected:
    // A first game started and ended, so that what listens for the whole process (the audio manager, a named
    // singleton) listens already; then the game of the test.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameThroughTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(EndTheGame());
        before_ = ListenerCounts();
        ASSERT_NO_FATAL_FAILURE(GameThroughTest::SetUp());
    }
    // Screens opened by name without their set-up show empty texts: no audit of what they show here.
    void AdvanceFrame(double seconds) override { HeadlessGameHost::AdvanceFrame(seconds); }

    void IntoARun() {
        ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->endlessBtn.Get(), 0.5));
        ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ShopUI>(); })) << logs_.Errors();
        AdvanceSeconds(0.5);
    }

    // The game goes as at a quit: its engine with every scene and screen, then what its start left
    // process-wide. Nothing is closed first.
    void EndTheGame() {
        lobby_.reset();
        driver_.reset();
        engine_.reset();
        std::destroy_at(&app_);
        std::construct_at(&app_);
    }

    Counts before_;
};

TEST_F(ScreenLifetimesThroughTheGameTest, AGameEndedWithEveryScreenOpenLeavesNoListenerForTheNext) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* hud = Screen<PlayerStatusUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(hud->equipmentsBtn.Get(), 0.5));
    ASSERT_NE(Screen<EquipmentBagUI>(), nullptr) << logs_.Errors();
    UIManager& ui = UIManager::Current();
    std::vector<std::string> opened;
    for (const std::string& name : RegisteredScreens()) {
        if (!ui.IsOpen(name)) ui.Open(name);
        if (ui.IsOpen(name)) opened.push_back(name);
    }
    AdvanceSeconds(0.5);
    EXPECT_GE(opened.size(), RegisteredScreens().size() / 2) << "most screens open at once";

    // The keys the open game listens to beyond what the process had before it started.
    std::vector<std::string> keys;
    for (const auto& [key, count] : ListenerCounts()) {
        if (count > before_[key]) keys.push_back(key);
    }
    ASSERT_FALSE(keys.empty());
    ASSERT_TRUE(EventCenter::Instance().ListenerCount(EquipmentEventKeys::BagInserted) >
                before_[std::string(EquipmentEventKeys::BagInserted.Name())]);

    ASSERT_NO_FATAL_FAILURE(EndTheGame());
    for (const std::string& key : keys) {
        EXPECT_EQ(EventCenter::Instance().ListenerCount(key), before_[key])
            << "a listener of the ended game under " << key;
    }

    // A new game in the same process, into a run: every key without arguments that the first game's screens
    // heard is published, and an item lands in the bag.
    ASSERT_NO_FATAL_FAILURE(GameThroughTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    std::size_t published = 0;
    for (const EventKey<>& key : kBareKeys) {
        if (std::find(keys.begin(), keys.end(), key.Name()) == keys.end()) continue;
        EventCenter::Instance().Publish(key);
        ++published;
    }
    EXPECT_GT(published, 0u);
    AdvanceSeconds(0.2);
    auto* equipment = BattleRuntime::GetSystem<EquipmentSystem>();
    ASSERT_NE(equipment, nullptr);
    EXPECT_TRUE(equipment->AddToBag("Sword_1"));
    EXPECT_EQ(equipment->GetBag().size(), 1u);
    AdvanceSeconds(0.2);
}

}  // namespace
}  // namespace quillfen::test
