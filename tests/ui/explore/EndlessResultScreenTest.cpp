// The endless result screen at the end of a real endless run: the battle
// screens' endless battle root, lost when its hit points run out, ends on the
// result with the settled record's rewards, the waves cleared, the chapter
// stars' gem bonus, the board's roles and the dropped cards.
#include <gtest/gtest.h>

#include "battle/fx/BundleAssetLoader.h"
#include "battle/fx/effects/EffectPoint.h"
#include "core/Localization.h"
#include "run/modes/EndlessRecordSystem.h"
#include "support/PointerDriver.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreResultPrefabTypes.h"
#include "support/RecordingHomeServices.h"
#include "ui/roles/ResultStatisticsGroup.h"
#include "ui/roles/RoleChipView.h"
#include "ui/roles/RoleStarView.h"

namespace quillfen::test {
namespace {

class EndlessResultScreenTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        ExploreResultPrefabTypes::Register();
        BattleScreensFixture::SetUp();
        // The reward band of every wave: two cards of the foe's family, a 0.35 gem bonus from no stars on.
        tables.Set("EndlessRwardsCfg", "ER0|0|famFoe|2|20|10|0|0.35");
        ExploreResultPrefabTypes::Register();
        homeLobby_.home->journal = [this](const std::string& line) { flow.push_back(line); };
        // The gem bonus line's text with its number in it; every other key as the widget fixture writes it.
        Localization::SetTextRows({[] {},
                                   [this](std::string_view key, TextLanguage) -> const std::string* {
                                       const std::string text = key == EndlessResultUI::kGemBonusKey
                                                                    ? std::string("x{0}")
                                                                    : "T(" + std::string(key) + ")";
                                       return &texts_.insert_or_assign(std::string(key), text).first->second;
                                   }});
    }
    void TearDown() override {
        BattleScreensFixture::TearDown();
    }
    static std::string TextOf(const engine::ComponentRef<engine::Text>& text) {
        return text.Get() ? text->GetText() : std::string("<none>");
    }
    static bool Shown(const engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }
    static bool Shown(const engine::Node* n) { return n && n->ActiveInHierarchy(); }

    std::vector<std::string> flow;
    // The app's scene flow, recorded into flow.
    HomeServicesLobby homeLobby_;

private:
    std::map<std::string, std::string> texts_;
};

TEST_F(EndlessResultScreenTest, ALostRunEndsOnTheResultOfItsSettledRecord) {
    StartBattle();
    ASSERT_NE(mode, nullptr);
    // The board as the last stored round left it: blank cells are skipped, the rest keep the cell order.
    BattleData* data = mode->GetBattleData();
    ASSERT_NE(data, nullptr);
    data->Wave = 12;
    data->PlayerRoles = {"", "Pup_1", " ", "Foe_1"};
    ConfigTables::Get<RoleCfg>("Foe_1")->level = 2;
    mode->GetRunStats().SetHp(0);
    ASSERT_TRUE(mode->CheckRunOver());
    EXPECT_EQ(Opened("EndlessResultUI"), 1);
    EndlessResultUI* screen = UIManager::Get<EndlessResultUI>();
    ASSERT_NE(screen, nullptr);
    const EndlessRecordSystem* record = BattleRuntime::GetSystem<EndlessRecordSystem>();
    ASSERT_NE(record, nullptr);

    EXPECT_TRUE(Shown(screen->victoryGroup.Get())) << "the endless title always shows";
    EXPECT_FALSE(Shown(screen->restartBtn.Get()));
    EXPECT_EQ(TextOf(screen->expTxt), "+" + std::to_string(record->GetExp()));
    EXPECT_EQ(TextOf(screen->gemTxt), "+" + std::to_string(record->GetGems()));
    EXPECT_EQ(TextOf(screen->expTxt), "+20");
    EXPECT_EQ(TextOf(screen->waveTxt), "11");
    EXPECT_EQ(TextOf(screen->exploreGemPercTxt), "x1.35") << "the bonus fraction plus one";
    ASSERT_EQ(screen->BoardViews().size(), 2u);
    // One star per star level of each row: the pup's one, then the foe's two.
    EXPECT_EQ(screen->BoardViews()[0]->startList->ChildCount(), 1u);
    EXPECT_EQ(screen->BoardViews()[1]->startList->ChildCount(), 2u);
    for (RoleStarView* view : screen->BoardViews()) {
        EXPECT_EQ(view->GetNode().Parent(), screen->roleGroup.Get());
        EXPECT_TRUE(view->GetNode().ActiveSelf());
    }
    ASSERT_EQ(screen->DropChips().size(), 1u) << "two cards of one role";
    EXPECT_EQ(TextOf(screen->DropChips()[0]->countTxt), "x2");
    EXPECT_FALSE(Shown(screen->noDropTxt.Get()));
    EXPECT_EQ(TextOf(screen->statisticsGroup->hpTxt).substr(0, 2), "0/");

    // The blocks come in at fixed times whatever the rewards.
    auto alpha = [](const engine::ComponentRef<engine::CanvasGroup>& g) { return g->Alpha(); };
    for (int i = 0; i < 26; ++i) Step(1, 0.034f);  // 0.884 s
    EXPECT_FLOAT_EQ(alpha(screen->basicRewardGroup), 0.0f);
    for (int i = 0; i < 3; ++i) Step(1, 0.034f);  // 0.986 s
    EXPECT_GT(alpha(screen->basicRewardGroup), 0.0f);
    EXPECT_FLOAT_EQ(alpha(screen->rewardLines), 0.0f);
    for (int i = 0; i < 3; ++i) Step(1, 0.034f);  // 1.088 s
    EXPECT_GT(alpha(screen->rewardLines), 0.0f);
    EXPECT_FLOAT_EQ(alpha(screen->dropGroup), 0.0f);
    for (int i = 0; i < 30; ++i) Step(1, 0.034f);
    EXPECT_FLOAT_EQ(alpha(screen->buttonGroup), 1.0f);

    PointerDriver pointer;
    pointer.ClickOn(screen->backToLobbyBtn->GetNode());
    Step(10);
    EXPECT_EQ(flow, std::vector<std::string>{"lobby"});
    EXPECT_FALSE(UIManager::IsOpen<EndlessResultUI>());
}

TEST(EndlessResultText, TheGemBonusIsWrittenAsTheMultiplier) {
    const struct {
        float bonus;
        const char* shown;
    } cases[] = {{0.0f, "1"}, {0.2f, "1.2"}, {0.35f, "1.35"}, {1.0f, "2"}};
    for (const auto& c : cases) EXPECT_EQ(EndlessResultUI::BonusMultiplier(c.bonus), c.shown) << c.bonus;
}

}  // namespace
}  // namespace quillfen::test
