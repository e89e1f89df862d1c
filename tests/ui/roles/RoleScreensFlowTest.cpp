// From the start screen, as a player goes: the endless button asks for a
// deck, the player picks one and starts; and a card of a newly opened pack,
// held on its info button, shows that role's growth.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/CardPackCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/DelayedCallScheduler.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "meta/player/DeckRecord.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/save/SaveFileCodec.h"
#include "meta/save/SaveFileManager.h"
#include "support/AssetTestFolder.h"
#include "support/ScopedFrameClock.h"
#include "tests/ui/roles/RoleScreensFixture.h"
#include "ui/framework/UIManager.h"
#include "support/RecordingHomeServices.h"
#include "ui/home/HomeServices.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/shop/CardUnpackUI.h"
#include "ui/shop/ShopCardItem.h"

namespace quillfen::test {
namespace {

// Walks two player journeys from the start screen, using pointer taps and engine time that each
// test moves on itself. SetUp adds a save manager in a test folder and a recording home service to
// the lobby built by the base fixture; the lines that service journals collect in started_, which
// shows whether a run began. Both tests prepare decks or packs first and then call OpenStart, so
// the screen opens on that state. TearDown closes the screens and drains their delayed calls
// before the base takes the lobby down.
class RoleScreensFlowTest : public RoleScreensFixture {
protected:
    void SetUp() override {
        RoleScreensFixture::SetUp();
        saves_ = std::make_unique<SaveFileManager>(SaveFileCodec("01234567890123456789012345678901"));
        saves_->Init(folder_.Path("runs"), "device");
        // The start screen's first-run offers are behind the player.
        engine::Engine::Current().Settings().SetInt(StartUI::kGuideShownKey, 1);
        // The app's scene flow, recorded.
        auto home = std::make_shared<RecordingHomeServices>();
        // The callback keeps a pointer to the fixture, and started_ outlives the lobby, which the
        // base TearDown resets.
        home->journal = [this](const std::string& line) { started_.push_back(line); };
        lobby_->container.Register<HomeServices>(home);
    }
    void TearDown() override {
        ui_->CloseAll();
        // The start screen's delayed checks are its own: they end with it.
        while (DelayedCallScheduler::Instance().PendingCount() > 0) {
            // The clock moves before the tick, so the scheduler sees the later time. The loop ends
            // only when nothing is pending, so a call that always schedules another would keep it
            // running.
            clock_.Frame(10.0f);
            DelayedCallScheduler::Instance().Tick();
        }
        RoleScreensFixture::TearDown();
    }
    // A function that returns a value can't use ASSERT, so a failed open is only recorded here and
    // null comes back; each caller asserts on the result before using it.
    StartUI* OpenStart() {
        auto* start = UIManager::Open<StartUI>();
        EXPECT_NE(start, nullptr);
        // The screen gets a plain pointer while saves_ stays the owner, and it is set before any
        // engine time passes.
        if (start) start->saves = saves_.get();
        engine_->AdvanceSeconds(0.25);
        return start;
    }

    // Declared before saves_, so the folder is destroyed after the manager that works in it.
    AssetTestFolder folder_;
    std::unique_ptr<SaveFileManager> saves_;
    ScopedFrameClock clock_;
    std::vector<std::string> started_;
};

TEST_F(RoleScreensFlowTest, TheEndlessButtonAsksForADeckAndStartsWithThePickedOne) {
    lobby_->Decks().CreateDeck("Second", {});
    lobby_->Decks().CreateDeck("Third", {});
    StartUI* start = OpenStart();
    ASSERT_NE(start, nullptr);
    Tap(start->endlessBtn->GetNode());
    Frame(3);
    auto* deckSelect = UIManager::Get<DeckSelectUI>();
    ASSERT_NE(deckSelect, nullptr) << "three decks: the player is asked";
    EXPECT_EQ(deckSelect->Mode(), GameMode::Endless);
    EXPECT_TRUE(started_.empty());
    EXPECT_TRUE(Shows("Second"));
    EXPECT_TRUE(Shows("Third"));

    // Children count from zero, so this is the second deck in the list. Its id is read from the
    // item later on, not assumed.
    DeckSelectDeckItem* second = deckSelect->deckContent.Get()->Child(1)->GetComponent<DeckSelectDeckItem>();
    ASSERT_NE(second, nullptr);
    Tap(second->GetNode());
    Tap(deckSelect->startBattleBtn->GetNode());
    EXPECT_EQ(started_, (std::vector<std::string>{"endless"}));
    // Starts at a value of its own, so the comparison below shows that ApplyDeckToSave wrote the
    // picked deck's id.
    std::int32_t chosen = -7;
    lobby_->Decks().ApplyDeckToSave(GameMode::Endless, chosen);
    // The item is read before time moves on, because its screen has to be gone half a second
    // later.
    EXPECT_EQ(chosen, second->DeckId());
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(UIManager::IsOpen<DeckSelectUI>());
    EXPECT_FALSE(UIManager::IsOpen<StartUI>()) << "the run started: the home screen went";
}

TEST_F(RoleScreensFlowTest, ACardOfANewPackShowsItsRolesGrowthOnALongPress) {
    // A pack from an earlier visit waits for the start screen's new-pack button.
    lobby_->Packs().AddPack(lobby_->Packs().RollPack(*ConfigTables::Get<CardPackCfg>("CardPack_Middle")));
    StartUI* start = OpenStart();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->newPackBtn->GetNode().ActiveSelf());
    Tap(start->newPackBtn->GetNode());
    auto* unpack = UIManager::Get<CardUnpackUI>();
    ASSERT_NE(unpack, nullptr);
    engine_->AdvanceSeconds(1.8);  // the box, then the deal
    ASSERT_FALSE(unpack->CardItems().empty());
    ShopCardItem* card = unpack->CardItems().front();
    // The expected role comes from the card itself, so the test holds for whichever roles the pack
    // rolled.
    const RoleCfg* role = card->GetRoleCfg();
    ASSERT_NE(role, nullptr);
    // Tap refreshes the canvases itself, but a bare press does not, so the dealt cards' layout is
    // brought up to date here.
    engine::Canvas::UpdateCanvases();
    pointer_->PressOn(card->infoBtn->GetNode());
    // Engine time has to pass between press and release; Tap would click with no time in between.
    engine_->AdvanceSeconds(0.7);
    pointer_->ReleaseOn(card->infoBtn->GetNode());
    auto* growth = UIManager::Get<RoleGrowthUI>();
    ASSERT_NE(growth, nullptr) << "the long press opens the role's growth";
    EXPECT_EQ(growth->Role(), role);
    engine_->AdvanceSeconds(0.3);
    EXPECT_TRUE(Shows("T(" + role->name + ") LV." + std::to_string(lobby_->Roles().GetRoleLevel(role->className))));
    EXPECT_FALSE(growth->LevelViews().empty());
}

}  // namespace
}  // namespace quillfen::test
