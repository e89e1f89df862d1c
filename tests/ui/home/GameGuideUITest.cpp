// The game guide over its shipped template and sub-pages: tabs, pages loaded
// once per position and kept, the description's scroll content, the new
// player's event, and pages that arrive late or twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/AssetBundleManager.h"
#include "core/EventCenter.h"
#include "engine/ui/Text.h"
#include "support/EventRecorder.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/GameGuideUI.h"

namespace quillfen::test {
namespace {

// Switches the guide's tabs through their toggles and then reads what the screen holds: its page
// cache, its count of unfinished loads, its two content roots and its scroll content. Page loads
// finish only as frames advance, so a test makes a page early or late by where it puts AwaitLoads
// among the toggles. After a close the loader is asked as well, because a page's bundle has to go
// with the screen. Tabs and page positions count from 0.
class GameGuideUITest : public HomeFixture {
protected:
    // A fatal assertion needs a function that returns void, so this one only records the failure.
    // Each caller asserts again before it uses the pointer.
    GameGuideUI* OpenGuide() {
        auto* guide = UIManager::Open<GameGuideUI>();
        EXPECT_NE(guide, nullptr);
        return guide;
    }
    // Long enough for a page's bundle to be read between frames.
    void AwaitLoads() { engine_->AdvanceFrames(4); }
    // How many pages sit under the page area.
    static std::size_t Placed(GameGuideUI& guide) { return guide.content2->ChildCount(); }
    // The loader lists open bundles by name, so the page's path is converted to a bundle name
    // before the search.
    bool PageBundleOpen(int position) const {
        const std::string name = AssetBundleManager::ToBundleName(GameGuideUI::SubPagePath(position));
        const std::vector<std::string> open = loader_->LoadedBundleNames();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    static void Sub(GameGuideUI& guide, int position) { guide.subToggleList[std::size_t(position)]->SetIsOn(true); }
};

TEST_F(GameGuideUITest, OpeningShowsTheFirstTabAndItsFirstPage) {
    GameGuideUI* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    // Both sizes are fatal checks because the lines below index into these lists.
    ASSERT_EQ(guide->toggleList.size(), 4u);
    ASSERT_EQ(guide->subToggleList.size(), 3u);
    EXPECT_TRUE(guide->toggleList[0]->IsOn());
    EXPECT_TRUE(guide->subToggleList[0]->IsOn());
    EXPECT_TRUE(guide->contentRoot2->ActiveSelf());
    EXPECT_FALSE(guide->contentRoot1->ActiveSelf());
    EXPECT_EQ(guide->CachedPage(0), nullptr);  // nothing until the load completes
    AwaitLoads();
    ASSERT_NE(guide->CachedPage(0), nullptr);
    EXPECT_EQ(guide->CachedPage(0)->Parent(), guide->content2.Get());
    EXPECT_TRUE(guide->CachedPage(0)->ActiveSelf());
    // Names count from 1 while positions count from 0, so position 0 holds page 1.
    EXPECT_EQ(guide->CachedPage(0)->Name(), "GameGuideSubPage1");
}

TEST_F(GameGuideUITest, ViewedPagesAreKeptAndALatePageStaysHidden) {
    GameGuideUI* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    AwaitLoads();
    Sub(*guide, 1);
    Sub(*guide, 2);  // before page 2 came
    EXPECT_FALSE(guide->CachedPage(0)->ActiveSelf());
    AwaitLoads();
    ASSERT_NE(guide->CachedPage(1), nullptr);
    ASSERT_NE(guide->CachedPage(2), nullptr);
    // Position 1 finished loading after the choice had moved on to 2, so it is cached but must not
    // appear over the current page.
    EXPECT_FALSE(guide->CachedPage(1)->ActiveSelf());
    EXPECT_TRUE(guide->CachedPage(2)->ActiveSelf());
    // Back to a page seen before: shown at once, no load.
    Sub(*guide, 1);
    // No frame has passed since the switch, so zero means that no load was started, not that one
    // has already finished.
    EXPECT_EQ(guide->PendingLoads(), 0u);
    EXPECT_TRUE(guide->CachedPage(1)->ActiveSelf());
    EXPECT_FALSE(guide->CachedPage(2)->ActiveSelf());
    // Another main tab and back: the first sub-tab and its page return.
    guide->toggleList[2]->SetIsOn(true);
    EXPECT_FALSE(guide->contentRoot2->ActiveSelf());
    guide->toggleList[0]->SetIsOn(true);
    // Sub-tab 1 was on when the main tab changed, so this shows a reset to the first one, not a
    // return to the last one used.
    EXPECT_TRUE(guide->subToggleList[0]->IsOn());
    EXPECT_FALSE(guide->subToggleList[1]->IsOn());
    EXPECT_TRUE(guide->CachedPage(0)->ActiveSelf());
    EXPECT_FALSE(guide->CachedPage(1)->ActiveSelf());
    // Positions were chosen in the order 0, 1, 2, 1, 0: five choices, three placed pages.
    EXPECT_EQ(Placed(*guide), 3u);
}

TEST_F(GameGuideUITest, APageAskedAgainBeforeItCameIsLoadedOnce) {
    GameGuideUI* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    Sub(*guide, 1);
    Sub(*guide, 0);
    Sub(*guide, 1);
    EXPECT_EQ(guide->PendingLoads(), 2u);  // positions 0 and 1, one request each
    AwaitLoads();
    // A second request for position 1 would show up here as a third child.
    EXPECT_EQ(Placed(*guide), 2u);
    EXPECT_TRUE(guide->CachedPage(1)->ActiveSelf());
}

TEST_F(GameGuideUITest, PagesGoWithTheScreenAndALateOneIsDropped) {
    struct Case {
        const char* name;
        bool awaitFirst;
    };
    for (const Case c : {Case{"closed before its page came", false}, Case{"closed after three pages", true}}) {
        SCOPED_TRACE(c.name);
        GameGuideUI* guide = OpenGuide();
        ASSERT_NE(guide, nullptr);
        if (c.awaitFirst) {
            // Each page arrives before the next is chosen, and ending on 0 brings in the position
            // not yet chosen by hand.
            for (int position : {1, 2, 0}) {
                Sub(*guide, position);
                AwaitLoads();
            }
            EXPECT_EQ(Placed(*guide), 3u);
        }
        UIManager::Close<GameGuideUI>();
        engine_->AdvanceSeconds(0.5);
        // Extra frames give a load still under way at the close its chance to arrive, otherwise
        // the bundle check could pass too early.
        AwaitLoads();
        EXPECT_FALSE(ui_->IsOpen(GameGuideUI::ClassName));
        for (int position = 0; position < 3; ++position) EXPECT_FALSE(PageBundleOpen(position)) << position;
    }
}

TEST_F(GameGuideUITest, ADescriptionTabFitsItsScrollContentAndStartsAtTheTop) {
    GameGuideUI* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    for (int tab : {1, 2, 3}) {
        SCOPED_TRACE(tab);
        // Scrolled away before every switch, so the zero offset checked below can only come from a
        // reset.
        guide->scrollContent->SetAnchoredPosition({0, 300});
        guide->toggleList[std::size_t(tab)]->SetIsOn(true);
        EXPECT_TRUE(guide->contentRoot1->ActiveSelf());
        EXPECT_FALSE(guide->contentRoot2->ActiveSelf());
        engine_->AdvanceFrames(1);
        // The fixture answers each key with "T(<key>)", so this proves which key the tab looked
        // up.
        EXPECT_EQ(guide->scrollContentDesc->GetText(), "T(" + guide->descTextIdList[std::size_t(tab)] + ")");
        const float textHeight = engine::RectTransform::Of(&guide->scrollContentDesc->GetNode())->GetRect().height;
        // The content is 100 taller than the text: a text 240 high needs a content height of 340.
        EXPECT_FLOAT_EQ(guide->scrollContent->SizeDelta().y, textHeight + 100.0f);
        EXPECT_EQ(guide->scrollContent->AnchoredPosition(), engine::Vector2(0, 0));
    }
}

TEST_F(GameGuideUITest, OnlyAGuideOpenedForANewPlayerSignalsItsClose) {
    for (const bool newPlayer : {false, true}) {
        SCOPED_TRACE(newPlayer);
        EventRecorder closed{GameGuideUI::kGuideClosedEvent};
        GameGuideUI* guide = OpenGuide();
        ASSERT_NE(guide, nullptr);
        // Set once the screen is already open, so the flag has to be read later than the opening
        // itself.
        guide->OpenByNewUser = newPlayer;
        engine_->AdvanceSeconds(0.25);
        pointer_->ClickOn(guide->closeBtn->GetNode());
        EXPECT_FALSE(ui_->IsOpen(GameGuideUI::ClassName));
        // Counted before the wait below, so the event must come with the click and not after a
        // delay. Each pass has its own recorder, so the counts do not add up.
        EXPECT_EQ(closed.Count(), newPlayer ? 1u : 0u);
        closed.Stop();
        engine_->AdvanceSeconds(0.5);
    }
}

}  // namespace
}  // namespace quillfen::test
