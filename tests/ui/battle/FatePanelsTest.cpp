// The two fate panels with their real templates in a running battle scene:
// opened by the battle scene, they follow the fate system over a round, list
// the strongest fates first, reuse their pooled rows, slide out of the way and
// back, and the player's panel moves its rows in on wide displays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "config/FateCfg.h"
#include "config/FateEffectType.h"
#include "config/RoleCfg.h"
#include "engine/ui/GridLayoutGroup.h"
#include "run/fates/FateSystem.h"
#include "support/PointerDriver.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/EnemyFateUI.h"
#include "ui/battle/PlayerFateUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/widgets/GrayMaterial.h"

namespace quillfen::test {
namespace {

// Joins one FateCfg row by hand: seven leading cells, then three groups of three cells, one group
// per step. FateRow("Gold", {1}) gives a first group of type, 1 and "1,1", followed by two empty
// groups.
std::string FateRow(const std::string& id, const std::vector<int>& steps) {
    const std::string type = std::to_string(static_cast<int>(FateEffectType::SurviveRewards));
    std::string row = id + "|i|" + id + "_Name|d|e|g|" + id;
    for (int i = 0; i < 3; ++i) {
        // A missing step still adds its three empty cells, so each row has 16 cells whatever the
        // number of steps. A fourth step would be dropped silently.
        row += i < static_cast<int>(steps.size()) ? "|" + type + "|" + std::to_string(steps[i]) + "|1,1" : "|||";
    }
    return row;
}

class FatePanelsTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        BattleInfoPanelPrefabTypes::Register();
        // The step counts are picked for the tests below: Gold has a single step, Iron is
        // unreached with one member, Jade can reach a third step, and Opal leaves a wide gap
        // between 1 and 10.
        tables.Set("FateCfg", FateRow("Gold", {1}) + "\n" + FateRow("Iron", {2, 4}) + "\n" +
                                  FateRow("Jade", {1, 2, 3}) + "\n" + FateRow("Opal", {1, 10}));
        // The enemy wave's role shares the player's fate.
        ConfigTables::Get<RoleCfg>("Foe_1")->fateIds = std::vector<std::string>{"Gold"};
        // The battle starts only after the tables are changed, so the enemy wave already counts
        // toward Gold when the first test looks at the panel.
        StartBattle();
        ASSERT_TRUE(StepUntil<RoundWaitState>());
        UIManager::Close<ShopUI>();
        Step();
        fates = BattleRuntime::GetSystem<FateSystem>();
        player = UIManager::Get<PlayerFateUI>();
        enemy = UIManager::Get<EnemyFateUI>();
        ASSERT_TRUE(fates && player && enemy);
        driver = std::make_unique<PointerDriver>();
    }
    // The pointer driver goes first, while the scene it clicks in still stands. This also runs
    // when an assertion ended SetUp early; the driver is then null and the reset does nothing.
    void TearDown() override {
        driver.reset();
        BattleScreensFixture::TearDown();
    }
    // What the panel shows, one "name count" line per row, "(grey)" for an unreached fate.
    static std::vector<std::string> Rows(const FatePanelBase& panel) {
        std::vector<std::string> lines;
        for (const auto& ref : panel.ShownItems()) {
            const FateDetailItem* item = ref.Get();
            // Pooled rows that are switched off are skipped, so the result is what is on screen
            // and not the size of the pool.
            if (!item || !item->GetNode().ActiveSelf()) continue;
            lines.push_back(item->nameTxt->GetText() + " " + item->countTxt->GetText() +
                            (GrayMaterial::IsGray(*item->icon.Get()) ? " (grey)" : ""));
        }
        return lines;
    }
    static bool HideButtonShown(const FatePanelBase& panel) { return panel.hideBtn->GetNode().ActiveSelf(); }
    // An entry of the side with that many distinct members.
    static void Add(FateSystem::FateTable& side, Camp camp, const std::string& id, int members) {
        auto entry = std::make_shared<FateSystem::FateEntry>(camp, id);
        for (int i = 0; i < members; ++i) entry->memberKeys.insert("key" + std::to_string(i));
        side.byId[id] = entry;
        side.list.push_back(entry);
    }

    // Borrowed pointers, fetched anew in SetUp. The two panel pointers are stale once a test
    // closes the panels.
    FateSystem* fates = nullptr;
    PlayerFateUI* player = nullptr;
    EnemyFateUI* enemy = nullptr;
    std::unique_ptr<PointerDriver> driver;
};

TEST_F(FatePanelsTest, TheBattleSceneOpensBothPanelsAndTheyFollowTheRound) {
    EXPECT_EQ(Opened("PlayerFateUI"), 1);
    EXPECT_EQ(Opened("EnemyFateUI"), 1);
    EXPECT_TRUE(Rows(*player).empty()) << "no role on the board yet";
    EXPECT_FALSE(HideButtonShown(*player));
    EXPECT_EQ(Rows(*enemy), std::vector<std::string>{"T(Gold_Name) 1/1"}) << "the wave reached its fate";
    EXPECT_TRUE(HideButtonShown(*enemy));

    // A role dragged onto the board counts toward its fate at once.
    mode->GetRunStats().SetGold(10);
    shop->BuyOffer(0, {});
    Step(15);
    // The bought role waits in the first keep slot, and the drag starts from there. The steps
    // before and after it give the purchase and the drop time to settle.
    driver->DragOnto(Keep(0).GetHandler()->GetNode(), *cells[1]);
    Step(15);
    ASSERT_NE(Field(1).GetRole(), nullptr);
    EXPECT_EQ(Rows(*player), std::vector<std::string>{"T(Gold_Name) 1/1"});
    EXPECT_TRUE(HideButtonShown(*player));

    // The fight's recount keeps the reached fates.
    world->StartBattle();
    ASSERT_TRUE(StepUntil<RoundFightState>());
    Step();
    EXPECT_EQ(Rows(*player), std::vector<std::string>{"T(Gold_Name) 1/1"});
}

TEST_F(FatePanelsTest, StrongestFirstUnreachedGreyOrLeftOutAndPooledRowsReused) {
    fates->playerFates.Clear();
    // The entries go in weakest first, the exact reverse of the expected order, so the check below
    // fails if nothing sorts them.
    Add(fates->playerFates, Camp::Player, "Iron", 1);  // no step
    Add(fates->playerFates, Camp::Player, "Gold", 1);  // step 0
    Add(fates->playerFates, Camp::Player, "Opal", 5);  // step 0, more members
    Add(fates->playerFates, Camp::Player, "Jade", 3);  // step 2, the top
    player->RefreshFates(false);
    // The step reached decides before the member count: Jade with 3 members beats Opal with 5. The
    // second number is the next step's need, so Opal at 5 shows 5/10, while Jade on its last step
    // stays at 3/3.
    EXPECT_EQ(Rows(*player), (std::vector<std::string>{"T(Jade_Name) 3/3", "T(Opal_Name) 5/10", "T(Gold_Name) 1/1",
                                                       "T(Iron_Name) 1/2 (grey)"}));
    EXPECT_EQ(player->ItemPool().size(), 4u);
    // The list is sorted in the fate system itself.
    EXPECT_EQ(fates->playerFates.list.front()->fateId, "Jade");

    player->RefreshFates(true);
    EXPECT_EQ(Rows(*player).size(), 3u) << "only reached fates";
    // An assertion, because the next line indexes the fourth row. Iron was last in the order, so
    // its row is the one left over.
    ASSERT_EQ(player->ItemPool().size(), 4u);
    EXPECT_FALSE(player->ItemPool()[3]->GetNode().ActiveSelf()) << "the extra row is hidden, not destroyed";
    player->RefreshFates(false);
    EXPECT_EQ(player->ItemPool().size(), 4u) << "the hidden row is shown again before any new one is made";

    // The enemy panel never shows an unreached fate.
    fates->enemyFates.Clear();
    Add(fates->enemyFates, Camp::Monster, "Iron", 1);
    enemy->RefreshFates();
    EXPECT_TRUE(Rows(*enemy).empty());
    EXPECT_FALSE(HideButtonShown(*enemy));
    Add(fates->enemyFates, Camp::Monster, "Jade", 1);
    // Goes through the event instead of RefreshFates, which shows that the panel listens for the
    // round. Iron is still in the list with 1 of 2 and must stay out.
    EventCenter::Instance().Publish(RoundEventKeys::RoundWaitStarted);
    EXPECT_EQ(Rows(*enemy), std::vector<std::string>{"T(Jade_Name) 1/2"});
    EXPECT_TRUE(HideButtonShown(*enemy)) << "one row is enough for the hide button";
}

TEST_F(FatePanelsTest, TheHideButtonSlidesEachPanelOutToItsSideAndBack) {
    // The player's board is empty at this point, and without a row there is no hide button to
    // click. The enemy side already has Gold from its wave.
    Add(fates->playerFates, Camp::Player, "Gold", 1);
    player->RefreshFates(false);
    for (FatePanelBase* panel : std::vector<FatePanelBase*>{player, enemy}) {
        // The player's panel leaves to the left and the enemy's to the right, each by 100.
        const float offset = panel == player ? -100.0f : 100.0f;
        ASSERT_TRUE(HideButtonShown(*panel));
        const float shown = panel->ShownX();
        EXPECT_FLOAT_EQ(panel->FrameX(), shown);
        driver->ClickOn(panel->hideBtn->GetNode());
        EXPECT_TRUE(panel->IsHidden()) << "the state flips at once";
        Step(10);
        EXPECT_NEAR(panel->FrameX(), shown + offset, 1e-3f);
        EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 0.0f);
        // The button's two images swap by alpha: one fades out while the other fades in.
        EXPECT_FLOAT_EQ(panel->hideImg->GetColor().a, 0.0f);
        EXPECT_FLOAT_EQ(panel->showImg->GetColor().a, 1.0f);
        // A rebuild while hidden leaves it hidden.
        EventCenter::Instance().Publish(FateSystem::FatesChangedKey, false);
        EventCenter::Instance().Publish(RoundEventKeys::RoundWaitStarted);
        EXPECT_TRUE(panel->IsHidden());
        EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 0.0f);

        driver->ClickOn(panel->hideBtn->GetNode());
        Step(10);
        EXPECT_FALSE(panel->IsHidden());
        EXPECT_FLOAT_EQ(panel->FrameX(), shown) << "toggled twice: exactly back";
        EXPECT_FLOAT_EQ(panel->canvasGroup->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(panel->hideImg->GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(panel->showImg->GetColor().a, 0.0f);
    }
}

TEST_F(FatePanelsTest, OnlyThePlayersPanelMovesItsRowsInOnDisplaysOfTwoToOneOrWider) {
    const auto buttonX = [](const FatePanelBase& panel) {
        return engine::RectTransform::Of(panel.hideBtn->NodePtr())->AnchoredPosition().x;
    };
    // Read before the loop closes this panel, and used as the base for each reopened one.
    const float narrowButtonX = buttonX(*player);
    struct Case {
        int width;
        bool wide;
    };
    // With a height of 1080, a width of 2160 is exactly 2.0 and counts as wide, while 2159 is
    // about 1.999 and does not. 1280 x 960 is about 1.33. Wide and narrow alternate, so an indent
    // carried over from the previous opening would show.
    for (const Case& c : {Case{2160, true}, Case{2159, false}, Case{2400, true}, Case{1280, false}}) {
        const int height = c.width == 1280 ? 960 : 1080;
        ui.Resolution(c.width, height);
        // Both panels are opened again after the resolution changes, so each case checks a panel
        // that was laid out for its own display.
        UIManager::Close<PlayerFateUI>();
        UIManager::Close<EnemyFateUI>();
        auto* p = UIManager::Open<PlayerFateUI>();
        auto* e = UIManager::Open<EnemyFateUI>();
        ASSERT_TRUE(p && e);
        const auto* grid = p->Frame()->GetComponent<engine::GridLayoutGroup>();
        ASSERT_NE(grid, nullptr);
        EXPECT_FLOAT_EQ(grid->Padding().left, c.wide ? 100.0f : 0.0f) << c.width << " x " << height;
        // The hide button shifts by the same 100 as the rows, which keeps the gap between them.
        EXPECT_FLOAT_EQ(buttonX(*p), narrowButtonX + (c.wide ? 100.0f : 0.0f)) << c.width;
        EXPECT_FLOAT_EQ(e->Frame()->GetComponent<engine::GridLayoutGroup>()->Padding().left, 0.0f) << c.width;
    }
}

}  // namespace
}  // namespace quillfen::test
