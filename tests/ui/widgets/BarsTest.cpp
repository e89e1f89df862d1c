// The lobby's currency and level bars on a real player data system: their
// texts follow gem and experience changes and a cloud restore, the buttons open
// their screens, the guide pop-up shows on its event and hides on any press.

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Slider.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/save/SaveFileManager.h"
#include "support/ConfigFixture.h"
#include "support/PointerDriver.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/CommonCurrencyBar.h"
#include "ui/widgets/CommonPlayerLevelBar.h"
#include "meta/progression/LobbyContainer.h"

namespace quillfen {
namespace {

// Places the two bars from JSON templates beside real data and currency systems, changes the
// player's gems and experience through the currency system, and reads the texts back from the
// bars' child nodes. Changes reach the bars through events on the shared EventCenter, so most
// expectations follow a change directly, with no frame between. The systems must be registered,
// initialised and opened in the lobby before a bar is placed, because a bar without them keeps its
// template texts.
constexpr const char* kCurrencyBar = R"({"name": "CurrencyBar", "components": [
  {"type": "RectTransform", "properties": {"sizeDelta": [600, 100], "anchoredPosition": [0, 300]}},
  {"type": "CommonCurrencyBar", "references": {"gemCountTxt": "Gems", "settingBtn": "Setting",
     "cloudBtn": "Cloud", "gameGuidBtn": "Guide", "guidPop": "GuidePop"}}],
 "children": [
  {"name": "Gems", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [150, 60], "anchoredPosition": [-200, 0]}},
     {"type": "Text", "properties": {"text": "-"}}]},
  {"name": "Setting", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [80, 80], "anchoredPosition": [0, 0]}},
     {"type": "Image"}, {"type": "Button"}]},
  {"name": "Cloud", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [80, 80], "anchoredPosition": [100, 0]}},
     {"type": "Image"}, {"type": "Button"}]},
  {"name": "Guide", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [80, 80], "anchoredPosition": [200, 0]}},
     {"type": "Image"}, {"type": "Button"}]},
  {"name": "GuidePop", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [200, 60], "anchoredPosition": [200, -100]}},
     {"type": "Image", "properties": {"raycastTarget": false}}]}]})";

// Neither text has a starting value here, so a level bar that was never filled in shows empty
// strings.
constexpr const char* kLevelBar = R"({"name": "LevelBar", "components": [
  {"type": "RectTransform", "properties": {"sizeDelta": [600, 100], "anchoredPosition": [0, -300]}},
  {"type": "CommonPlayerLevelBar", "references": {"levelTxt": "Level", "expTxt": "Exp", "expSlider": "Slider"}}],
 "children": [
  {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Exp", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Slider", "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]})";

// Holds a small lobby with just the two player systems, fed by tables written in SetUp.
class Bars : public test::WidgetFixture {
protected:
    // The names the bar's buttons open have to be known to the UI before a click asks for them.
    void AddScreens() override {
        for (const char* name : {"SettingUI", "CloudSaveUI", "GameGuideUI"}) AddScreen(name);
    }
    // Order matters: the engine, then the tables, then the systems that start over them, and the
    // lobby's opening last. Bars placed by a test then find both systems ready.
    void SetUp() override {
        WidgetFixture::SetUp();
        // After the loader started: it replaces the table store's source.
        tables_ = std::make_unique<test::ScopedConfigTables>();
        // The second column is the total experience at which a level ends, not the amount needed
        // inside it: level 2 runs from 100 to 300, a span of 200.
        tables_->Set("PlayerExpCfg", "1|100\n2|300\n3|600");
        tables_->Set("ChapterInfoCfg", "Chapter_1|0|1|||||");
        tables_->Set("RoleUpgradeCfg", "SwordMan|1|1|10||1");
        tables_->Set("TalentCfg", "T_A|n|d|x|1|5|1|1|BuffTalent|0|B|1|i");
        // Saves go under the engine's temporary folder, away from any real player data.
        saves_.Init(engine_->TempDir() / "saves", "device");
        data_ = &lobby_.Systems().Register<PlayerDataSystem>(std::make_shared<PlayerDataSystem>(&saves_));
        currency_ = &lobby_.Systems().Register<PlayerCurrencySystem>();
        // The data system is initialised before the currency system, whose changes show up as the
        // data system's events.
        data_->Init();
        currency_->Init();
        lobby_.Open();
    }
    // Undoes SetUp in reverse: the lobby closes while the engine still runs, and the tables go
    // last.
    void TearDown() override {
        lobby_.Close();
        WidgetFixture::TearDown();
        tables_.reset();
    }

    // These readers look children up by name without a null check, so Gems needs a bar made from
    // kCurrencyBar, and Level, Exp and Fill need one from kLevelBar.
    std::string Gems(engine::Node* bar) const { return bar->Find("Gems")->GetComponent<engine::Text>()->GetText(); }
    std::string Level(engine::Node* bar) const { return bar->Find("Level")->GetComponent<engine::Text>()->GetText(); }
    std::string Exp(engine::Node* bar) const { return bar->Find("Exp")->GetComponent<engine::Text>()->GetText(); }
    float Fill(engine::Node* bar) const { return bar->Find("Slider")->GetComponent<engine::Slider>()->Value(); }

    std::unique_ptr<test::ScopedConfigTables> tables_;
    // Declared before lobby_, so it is destroyed after it: the data system registered there was
    // given this object's address.
    SaveFileManager saves_{SaveFileCodec("01234567890123456789012345678901")};
    LobbyContainer lobby_;
    // Borrowed pointers to the systems registered in lobby_; the fixture does not delete them.
    PlayerDataSystem* data_ = nullptr;
    PlayerCurrencySystem* currency_ = nullptr;
};

TEST_F(Bars, TheGemCountFollowsEveryChangeInTheSameFrame) {
    engine::Node* first = Place(kCurrencyBar);
    engine::Node* second = Place(kCurrencyBar);
    EXPECT_EQ(Gems(first), "100");  // shown as it wakes
    engine_->AdvanceFrames(1);
    currency_->AddGems(25);
    EXPECT_EQ(Gems(first), "125");
    EXPECT_EQ(Gems(second), "125");  // each bar listens on its own
    // Spending more than is held empties the purse: 125 - 200 ends at 0, neither negative nor
    // refused.
    currency_->SpendGems(200);
    EXPECT_EQ(Gems(first), "0");
}

TEST_F(Bars, TheLevelBarShowsProgressInsideTheLevel) {
    engine::Node* bar = Place(kLevelBar);
    // The additions pile up on one player: totals of 0, 99, 100 and 350. At 350 the player is in
    // level 3, which runs from 300 to 600, hence 50/300. Reaching exactly 100 already counts as
    // level 2.
    const struct {
        int add;
        const char *level, *exp;
        float fill;
    } steps[] = {
        {0, "Lv.1", "0/100", 0.0f},  // level 1: its whole requirement is the span
        {99, "Lv.1", "99/100", 0.99f},
        {1, "Lv.2", "0/200", 0.0f},
        {250, "Lv.3", "50/300", 50.0f / 300.0f},
    };
    for (const auto& s : steps) {
        // The first step adds nothing, so it checks what the bar shows as it wakes, before any
        // event.
        if (s.add) currency_->AddExp(s.add);
        EXPECT_EQ(Level(bar), s.level) << s.add;
        EXPECT_EQ(Exp(bar), s.exp) << s.add;
        EXPECT_FLOAT_EQ(Fill(bar), s.fill) << s.add;
    }
}

TEST_F(Bars, ACloudRestoreRefreshesBothBars) {
    engine::Node* gems = Place(kCurrencyBar);
    engine::Node* level = Place(kLevelBar);
    engine_->AdvanceFrames(1);
    // Taken while the player still has 100 gems and no experience; this is the state the restore
    // must bring back.
    const std::string saved = data_->GetSaveText();
    currency_->AddGems(50);
    currency_->AddExp(350);
    // Both bars must have moved away from the saved state first, or the checks after the restore
    // would prove nothing.
    ASSERT_EQ(Gems(gems), "150");
    ASSERT_EQ(Level(level), "Lv.3");
    ASSERT_TRUE(data_->RestoreFromCloudText(saved));
    EXPECT_EQ(Gems(gems), "100");
    EXPECT_EQ(Level(level), "Lv.1");
    EXPECT_EQ(Exp(level), "0/100");
}

TEST_F(Bars, TheButtonsOpenTheirScreens) {
    engine::Node* bar = Place(kCurrencyBar);
    engine_->AdvanceFrames(1);
    test::PointerDriver pointer;
    const std::pair<const char*, const char*> buttons[] = {
        {"Cloud", "CloudSaveUI"}, {"Setting", "SettingUI"}, {"Guide", "GameGuideUI"}};
    for (const auto& [button, screen] : buttons) {
        pointer.ClickOn(*bar->Find(button));
        EXPECT_TRUE(ui_->IsOpen(screen)) << button;
        // Closed before the next round, so that an open screen cannot come between the pointer and
        // the next button.
        ui_->Close(screen);
    }
}

TEST_F(Bars, TheGuidePopUpShowsOnItsEventAndAnyPressHidesIt) {
    engine::Node* bar = Place(kCurrencyBar);
    engine::Node* pop = bar->Find("GuidePop");
    engine_->AdvanceFrames(1);
    // The template leaves the pop-up active; the bar itself has hidden it by now.
    EXPECT_FALSE(pop->ActiveSelf());
    EventCenter::Instance().Publish(CommonCurrencyBar::GuideClosedEvent);
    EXPECT_TRUE(pop->ActiveSelf());
    // It becomes active at once but starts at scale zero and grows to full size within 0.15 s.
    EXPECT_EQ(pop->LocalScale(), engine::Vector3::Zero());
    engine_->AdvanceSeconds(0.15);
    EXPECT_EQ(pop->LocalScale(), engine::Vector3::One());
    test::PointerDriver pointer;
    // A press far from the bar, in a frame of the game (the bar looks at the pointer as it updates).
    engine::Input::PushMouseButton(true, {50, 50});
    engine_->AdvanceFrames(1);
    EXPECT_FALSE(pop->ActiveSelf());
    // The mouse state is shared by the whole engine, so the button is let go again and a frame run
    // to take that in.
    engine::Input::PushMouseButton(false, {50, 50});
    engine_->AdvanceFrames(1);
}

TEST_F(Bars, ADestroyedBarHearsNothing) {
    EventCenter& events = EventCenter::Instance();
    // The event centre is shared, so the counts are compared with those from before the bars were
    // placed.
    const std::size_t gemsBefore = events.ListenerCount(PlayerDataSystem::GemsChangedEvent);
    const std::size_t expBefore = events.ListenerCount(PlayerDataSystem::ExpChangedEvent);
    engine::Node* gems = Place(kCurrencyBar);
    engine::Node* level = Place(kLevelBar);
    engine_->AdvanceFrames(1);
    EXPECT_EQ(events.ListenerCount(PlayerDataSystem::GemsChangedEvent), gemsBefore + 1);
    gems->Destroy();
    level->Destroy();
    // The counts are read a frame after Destroy, once the bars have had time to drop their
    // listeners.
    engine_->AdvanceFrames(1);
    EXPECT_EQ(events.ListenerCount(PlayerDataSystem::GemsChangedEvent), gemsBefore);
    EXPECT_EQ(events.ListenerCount(PlayerDataSystem::ExpChangedEvent), expBefore);
    // Compared with zero rather than an earlier count, so nothing else in this fixture may listen
    // for a restore.
    EXPECT_EQ(events.ListenerCount(PlayerDataSystem::DataRestoredEvent), 0u);
    currency_->AddGems(1);  // nothing left to reach
}

TEST_F(Bars, WithoutTheLobbySystemsTheBarsKeepTheirTemplateTexts) {
    // Closed before the bars are placed, so they wake with no systems to read. TearDown closes the
    // lobby a second time, which Close has to allow.
    lobby_.Close();
    engine::Node* gems = Place(kCurrencyBar);
    engine::Node* level = Place(kLevelBar);
    engine_->AdvanceFrames(2);
    EXPECT_EQ(Gems(gems), "-");
    EXPECT_EQ(Level(level), "");
}

}  // namespace
}  // namespace quillfen
