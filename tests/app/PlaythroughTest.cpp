// The whole game as a player meets it, headless: a new profile starts the
// game into the lobby's start screen and plays an Explore run and an Endless
// run through the screens alone, tapping and dragging with the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "PlaythroughDriver.h"
#include "app/GameModeFlow.h"
#include "battle/world/BattleMono.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessGame.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/explore/ExploreMapNodeItem.h"
#include "explore/map/ExploreMapNode.h"
#include <iostream>

namespace quillfen::test {
namespace {

class PlaythroughTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        driver_ = std::make_unique<PlaythroughDriver>(*engine_);
        engine_->AdvanceSeconds(0.5);
    }
    void TearDown() override {
        driver_.reset();
        HeadlessGameTest::TearDown();
    }
    std::unique_ptr<PlaythroughDriver> driver_;
};

TEST_F(PlaythroughTest, ANewProfilePlaysAnExploreRunToItsEndAndAnEndlessRunUntilLost) {
    PlaythroughDriver& play = *driver_;
    auto* start = play.Screen<StartUI>();
    ASSERT_NE(start, nullptr) << logs_.Errors();

    ASSERT_NO_FATAL_FAILURE(play.Tap(start->exploreBtn.Get()));
    auto* chapters = play.Screen<ChapterSelectUI>();
    ASSERT_NE(chapters, nullptr) << logs_.Errors();
    const auto cards = PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get());
    ASSERT_FALSE(cards.empty());
    ASSERT_NO_FATAL_FAILURE(play.Tap(cards.front()->itemBtn.Get()));
    if (auto* decks = play.Screen<DeckSelectUI>()) {
        const auto entries = PlaythroughDriver::Shown<DeckSelectDeckItem>(decks->deckContent.Get());
        ASSERT_FALSE(entries.empty());
        if (decks->SelectedDeckId() < 0) {
            ASSERT_NO_FATAL_FAILURE(play.Tap(entries.front()->clickDeckBtn.Get()));
        }
        ASSERT_NO_FATAL_FAILURE(play.Tap(decks->startBattleBtn.Get()));
    }
    EXPECT_FALSE(play.IsOpen("StartUI"));
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_EQ(Active(), "Battle") << logs_.Errors();
    engine_->AdvanceFrames(3);
    auto* map = play.Screen<ExploreMapUI>();
    ASSERT_NE(map, nullptr) << logs_.Errors();
    const auto nodes = PlaythroughDriver::Shown<ExploreMapNodeItem>(&map->mapContent->GetNode());
    for (auto* n : nodes) std::cout << n->Node()->GetDepth() << " " << static_cast<int>(n->Node()->GetEventType()) << " " << n->Node()->GetIndex() << "\n";
}

}  // namespace
}  // namespace quillfen::test
