// The explore result screen at the end of a real explore run: a run walked to
// the map's end (its traders served through the trader screen) ends on the
// won result, paid into the profile; a run whose hit points ran out ends on
// the lost one. What the player sees, the entrance timeline's times, the
// victory effects and the ways out through the app's scene flow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "config/BattleItemCfg.h"
#include "config/BattleItemType.h"
#include "config/ChapterInfoCfg.h"
#include "config/DialogInfoCfg.h"
#include "config/EquipmentCfg.h"
#include "config/RoleCfg.h"
#include "config/TraderInfoCfg.h"
#include "engine/device/Device.h"
#include "explore/dialog/DialogResultInfo.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "run/modes/EndlessData.h"
#include "support/ExploreMapPaths.h"
#include "support/LayoutCheck.h"
#include "support/ScopedDevicePlatform.h"
#include "support/ScopedPrefabTypes.h"
#include "tests/ui/explore/ExploreRunScreensFixture.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/RunResultScreen.h"
#include "ui/explore/TraderUI.h"
#include "ui/home/RewardLevelTxt.h"
#include "ui/roles/ResultStatisticsGroup.h"
#include "ui/roles/RoleChipView.h"
#include "ui/shop/TraderItem.h"

namespace quillfen::test {
namespace {

// The same rotation, either sign of the quaternion.
bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::abs(std::abs(dot) - 1.0f) < 1e-4f;
}

class ExploreResultScreenTest : public ExploreRunScreensFixture {
protected:
    // A path from the first layer to the end, through a trader when the map has one on a path.
    std::vector<int> FindPath() const {
        const ExploreMapGraph& g = map->GetMap().GetGraph();
        std::vector<int> any, withTrader;
        ForEachMapPath(g, [&](const std::vector<int>& path) {
            if (any.empty()) any = path;
            if (!PathHas(g, path, ExploreEventTypes::Trader)) return false;
            withTrader = path;
            return true;
        });
        return withTrader.empty() ? any : withTrader;
    }

    // Plays the node just entered: fights and dialogs as the battle and the dialog screens
    // would, traders through the trader screen (buys the first good, then leaves).
    void Play(int index) {
        const std::shared_ptr<ExploreMapNode> node = map->GetMap().GetGraph().GetNode(index);
        switch (node->GetEventType()) {
            case ExploreEventTypes::Fight:
                mode->BuildEnemyWave();
                mode->ApplyRoundResult(true, 0);
                if (mode->TryFinishRound()) return;
                mode->SettleFightRewards(true);
                mode->CompleteRound();
                break;
            case ExploreEventTypes::Dialog: {
                ExploreDialogSystem* dialogs = battle->Get<ExploreDialogSystem>();
                dialogs->Choose(0);
                const DialogResultInfo* info = dialogs->GetPendingResult()->GetResultInfo();
                const std::size_t offered = info->CandidateCount();
                std::vector<int> pick;
                for (int i = 0; i < std::min<int>(info->value, static_cast<int>(offered)); ++i) pick.push_back(i);
                dialogs->ApplyChoice(pick);
                break;
            }
            case ExploreEventTypes::Trader: {
                TraderUI* screen = UIManager::Get<TraderUI>();
                ASSERT_NE(screen, nullptr) << "the trader system opened the trader screen";
                Frames();
                mode->GetRunStats().SetGold(60);
                // The first good the run can take here (this test's run has no board for a role).
                TraderItem* slot = nullptr;
                for (const auto& item : screen->items) {
                    const BattleItemCfg* row = item ? item->GetItemCfg() : nullptr;
                    if (!slot && row && row->type != BattleItemType::Role) slot = item.Get();
                }
                if (slot) {
                    const int price = slot->Price();
                    pointer->ClickOn(slot->buyBtn->GetNode());
                    EXPECT_EQ(mode->GetRunStats().GetCoin(), 60 - price) << "the trader system was paid";
                    EXPECT_TRUE(Shown(slot->soldOutTxt.Get()));
                    EXPECT_FALSE(Shown(slot->buyBtn.Get()));
                }
                pointer->ClickOn(screen->finishBtn->GetNode());
                Frames();
                EXPECT_FALSE(UIManager::IsOpen<TraderUI>());
                ++trades;
                break;
            }
        }
    }

    // Walks the run to the map's end; the last fight ends it.
    void WalkToEnd() {
        ASSERT_NO_FATAL_FAILURE(StartRun());
        const std::vector<int> path = FindPath();
        ASSERT_FALSE(path.empty());
        for (const int index : path) {
            SCOPED_TRACE("node " + std::to_string(index));
            ASSERT_TRUE(map->MoveToNode(index));
            ASSERT_NO_FATAL_FAILURE(Play(index));
        }
    }

    // Ends the run at once with no hit points left, as the battle's round-over step asks.
    void LoseRun() {
        ASSERT_NO_FATAL_FAILURE(StartRun());
        const std::vector<int> path = FindPath();
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(map->MoveToNode(path.front()));
        mode->GetRunStats().SetHp(0);
        ASSERT_TRUE(mode->CheckRunOver());
    }

    ExploreResultUI* Result() const { return UIManager::Get<ExploreResultUI>(); }
    static float Alpha(const engine::ComponentRef<engine::CanvasGroup>& g) { return g ? g->Alpha() : -1.0f; }

    int trades = 0;
};

TEST_F(ExploreResultScreenTest, AWonRunEndsOnTheResultPaidIntoTheProfile) {
    const std::int32_t gemsBefore = Player().GetProfile().gem;
    ASSERT_NO_FATAL_FAILURE(WalkToEnd());
    EXPECT_EQ(Opened("ExploreResultUI"), 1);
    ExploreResultUI* screen = Result();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsWin());
    EXPECT_EQ(Player().GetProfile().gem, gemsBefore + record->GetGemReward()) << "the settlement paid the profile";
    EXPECT_GT(record->GetGemReward(), 0);

    EXPECT_TRUE(Shown(screen->victoryGroup.Get()));
    EXPECT_FALSE(Shown(screen->defeatGroup.Get()));
    EXPECT_FALSE(Shown(screen->restartBtn.Get())) << "restart is offered after a loss only";
    EXPECT_TRUE(Shown(screen->backToLobbyBtn.Get()));
    EXPECT_FALSE(Shown(screen->evaluateBtn.Get())) << "the evaluate button is the iOS build's";
    EXPECT_EQ(TextOf(screen->expTxt), "+" + std::to_string(record->GetExpReward()));
    EXPECT_EQ(TextOf(screen->gemTxt), "+" + std::to_string(record->GetGemReward()));
    EXPECT_EQ(screen->ActiveWings().front().Get(), screen->winWings.front().Get());

    // The dropped cards, one chip each in record order, marked when the role can be upgraded now.
    const auto& drops = record->GetDroppedRoleCards();
    ASSERT_EQ(screen->DropChips().size(), drops.size());
    EXPECT_EQ(Shown(screen->noDropTxt.Get()), drops.empty());
    for (std::size_t i = 0; i < drops.size(); ++i) {
        RoleChipView* chip = screen->DropChips()[i];
        EXPECT_EQ(TextOf(chip->countTxt), "x" + std::to_string(drops[i].second));
        EXPECT_EQ(chip->GetNode().Parent(), screen->dropGrid.Get());
        const bool marked = chip->GetNode().FindChild(screen->upgradableTmpl->Name()) != nullptr;
        EXPECT_EQ(marked, Roles().CanUpgradeRole(drops[i].first)) << drops[i].first;
    }

    // The chapter's conditions, reached up to the record's level, after the entrance.
    Seconds(3.0);
    const int level = record->GetRewardLevel();
    ASSERT_GE(level, 0) << "the run ended with every hit point";
    const auto& conditions = *record->GetChapterInfo()->rewardConditions;
    ASSERT_EQ(screen->rewardLevelTxts.size(), conditions.size());
    for (std::size_t i = 0; i < screen->rewardLevelTxts.size(); ++i) {
        RewardLevelTxt* line = screen->rewardLevelTxts[i].Get();
        EXPECT_TRUE(Shown(line));
        EXPECT_EQ(line->icon->Sprite().Path(),
                  (static_cast<int>(i) <= level ? line->reachedSprite : line->unreachedSprite).Path());
        EXPECT_NEAR(line->GetNode().LocalPosition().x, 50.0f, 0.01f);
    }
    for (std::size_t k = 0; k < screen->rewardLevelIcons.size(); ++k) {
        EXPECT_EQ(Shown(screen->rewardLevelIcons[k].Get()), static_cast<int>(k) <= level) << k;
    }
    EXPECT_FLOAT_EQ(Alpha(screen->buttonGroup), 1.0f);
    EXPECT_NEAR(screen->basicRewardGroup->GetNode().LocalPosition().y, -17.0f, 0.01f);
    EXPECT_NEAR(screen->dropGroup->GetNode().LocalPosition().y, -255.0f, 0.01f);

    // The statistics panel: hidden, shown, hidden again.
    ResultStatisticsGroup* stats = screen->statisticsGroup.Get();
    EXPECT_EQ(stats->GetNode().LocalScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(TextOf(stats->coinTxt), std::to_string(mode->GetRunStats().GetCoin()));
    pointer->ClickOn(screen->statisticsBtn->GetNode());
    Seconds(0.3);
    EXPECT_TRUE(stats->IsShown());
    EXPECT_EQ(stats->GetNode().LocalScale(), engine::Vector3(1, 1, 1));
    pointer->ClickOn(screen->statisticsBtn->GetNode());
    Seconds(0.3);
    EXPECT_FALSE(stats->IsShown());
    EXPECT_EQ(stats->GetNode().LocalScale(), engine::Vector3(0, 0, 0));

    // Back to the lobby through the scene flow; the screen closes.
    pointer->ClickOn(screen->backToLobbyBtn->GetNode());
    Seconds(0.3);
    EXPECT_EQ(flow, std::vector<std::string>{"lobby"});
    EXPECT_FALSE(UIManager::IsOpen<ExploreResultUI>());
}

TEST_F(ExploreResultScreenTest, AWinStartsTheThreeEffectsWhenTheWingsTurnIn) {
    ASSERT_NO_FATAL_FAILURE(WalkToEnd());
    ExploreResultUI* screen = Result();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> played;
    engine::Node* effect0 = screen->winEffects[0].Get();
    effect0->AddComponent<NotedParticles>(&played);
    screen->winEffects[1].Get()->AddComponent<NotedParticles>(&played);
    effect0->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    Frames();  // the effect point has spawned the victory effect; the first frame's step took it
    engine::Node* victory = screen->victoryGroup->Find(RunResultScreen::kVictoryEffectOwnPath);
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(screen->winEffects[2].Get(), victory);
    victory->AddComponent<NotedParticles>(&played);
    Seconds(0.5);
    EXPECT_TRUE(played.empty()) << "the effects wait for the wings";
    Seconds(0.3);
    EXPECT_EQ(played, (std::vector<std::string>{"Effect_UI_Victory01 +children", "WinEffect0 +children",
                                                "WinEffect1 +children"}));
    Seconds(0.6);
    EXPECT_TRUE(SameRotation(effect0->LocalRotation(), engine::Quaternion::Identity()));
}

TEST_F(ExploreResultScreenTest, TheFirstFrameDrawsTheEffectRenderersAboveTheScreenAndTheGlowBehindThem) {
    ASSERT_NO_FATAL_FAILURE(StartRun());
    auto* screen = dynamic_cast<ExploreResultUI*>(ui_->Open(ExploreResultUI::ClassName));
    ASSERT_NE(screen, nullptr);
    // A victory effect already standing where its effect point puts it, with renderers on its parts.
    engine::Node* point = screen->victoryGroup->FindChild("effect_point");
    engine::Node* effect = point->CreateChild("Effect_UI_Victory01(Clone)");
    auto* body = effect->AddComponent<NotedRenderer>();
    auto* glow = effect->CreateChild("Glow")->CreateChild("Guangshu")->AddComponent<NotedRenderer>();
    engine::Node* off = effect->CreateChild("Off");
    auto* hidden = off->AddComponent<NotedRenderer>();
    off->SetActive(false);
    auto* wing = screen->winEffects[0]->AddComponent<NotedRenderer>();
    screen->Setup(true);
    EXPECT_EQ(body->order, 0) << "ordered one frame later";
    Frames();
    EXPECT_EQ(screen->winEffects[2].Get(), effect);
    const int order = screen->SortingOrder();
    EXPECT_EQ(wing->order, order + 3);
    EXPECT_EQ(body->order, order + 3);
    EXPECT_EQ(glow->order, order + 1);
    EXPECT_EQ(hidden->order, 0) << "an inactive part keeps its order";
}

TEST_F(ExploreResultScreenTest, ALostRunShowsTheDefeatAndRestartsFromTheLobby) {
    ASSERT_NO_FATAL_FAILURE(LoseRun());
    EXPECT_FALSE(SaveFileManager::Instance().Load<ExploreData>()) << "the run's save is gone";
    ExploreResultUI* screen = Result();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsWin());
    EXPECT_FALSE(Shown(screen->victoryGroup.Get()));
    EXPECT_TRUE(Shown(screen->defeatGroup.Get()));
    EXPECT_TRUE(Shown(screen->restartBtn.Get()));
    EXPECT_EQ(record->GetRewardLevel(), -1) << "nothing was reached";
    EXPECT_EQ(TextOf(screen->expTxt), "+0");
    EXPECT_EQ(TextOf(screen->gemTxt), "+0");
    EXPECT_TRUE(Shown(screen->noDropTxt.Get()));
    EXPECT_FALSE(Shown(screen->dropGrid.Get()));
    // The lose wings turn in; the win effects neither start nor turn.
    ASSERT_EQ(screen->ActiveWings().front().Get(), screen->loseWings.front().Get());
    EXPECT_NEAR(screen->loseWings[0]->LocalRotation().EulerAngles().z, 90.0f, 0.01f);
    std::vector<std::string> played;
    screen->winEffects[0]->AddComponent<NotedParticles>(&played);
    screen->winEffects[0]->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));

    // The entrance: no level icon, every line shown unreached, the blocks from 0.9 + 0.1 x lines.
    const float blocks = 0.9f + 0.1f * static_cast<float>(screen->rewardLevelTxts.size());
    Seconds(blocks - 0.05f);
    EXPECT_FLOAT_EQ(Alpha(screen->basicRewardGroup), 0.0f);
    Seconds(0.1);
    EXPECT_GT(Alpha(screen->basicRewardGroup), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(screen->rewardLines), 0.0f) << "the second block starts 0.1 s later";
    Seconds(1.0);
    for (const auto& icon : screen->rewardLevelIcons) EXPECT_FALSE(Shown(icon.Get()));
    for (const auto& line : screen->rewardLevelTxts) {
        EXPECT_TRUE(Shown(line.Get()));
        EXPECT_EQ(line->icon->Sprite().Path(), line->unreachedSprite.Path());
    }
    EXPECT_TRUE(played.empty());
    EXPECT_NEAR(screen->winEffects[0]->LocalRotation().EulerAngles().z, 30.0f, 0.01f);
    EXPECT_TRUE(SameRotation(screen->loseWings[0]->LocalRotation(), engine::Quaternion::Identity()));

    pointer->ClickOn(screen->restartBtn->GetNode());
    Seconds(0.3);
    EXPECT_EQ(flow, std::vector<std::string>{"restart"});
    EXPECT_FALSE(UIManager::IsOpen<ExploreResultUI>());
}

class ExploreResultLevelOneTest : public ExploreResultScreenTest {
protected:
    // The boss and at least 0 % of the hit points, not 200 %: level 1.
    void LayTables() override {
        SetTable("ChapterInfoCfg", "Chapter_1|0|1|T1,T2|3,5,8|50,80,120|100,150,200|0||1|0|1|200");
    }
};

TEST_F(ExploreResultLevelOneTest, TheIconsAndLinesComeInOneAfterTheOtherUpToTheLevel) {
    // Icons 0 and 1 at 0.9 s and 1.0 s, the three lines at 1.1, 1.2 and 1.3 s, the blocks at 1.4 s.
    ASSERT_NO_FATAL_FAILURE(WalkToEnd());
    ExploreResultUI* screen = Result();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(record->GetRewardLevel(), 1);
    auto iconAlpha = [&](std::size_t k) { return screen->rewardLevelIcons[k]->Alpha(); };
    auto lineAlpha = [&](std::size_t j) { return screen->rewardLevelTxts[j]->canvasGroup->Alpha(); };
    EXPECT_EQ(screen->rewardLevelIcons[0]->GetNode().LocalScale(), engine::Vector3(4, 4, 4));
    Seconds(0.95);
    EXPECT_GT(iconAlpha(0), 0.0f);
    EXPECT_FLOAT_EQ(iconAlpha(1), 0.0f);
    Seconds(0.1);  // 1.05
    EXPECT_GT(iconAlpha(1), 0.0f);
    EXPECT_FLOAT_EQ(lineAlpha(0), 0.0f);
    Seconds(0.1);  // 1.15
    EXPECT_GT(lineAlpha(0), 0.0f);
    EXPECT_FLOAT_EQ(lineAlpha(1), 0.0f);
    Seconds(0.2);  // 1.35
    EXPECT_GT(lineAlpha(2), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(screen->basicRewardGroup), 0.0f);
    Seconds(0.1);  // 1.45
    EXPECT_GT(Alpha(screen->basicRewardGroup), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(screen->dropGroup), 0.0f);
    Seconds(0.2);  // 1.65
    EXPECT_GT(Alpha(screen->dropGroup), 0.0f);
    EXPECT_GT(Alpha(screen->buttonGroup), 0.0f);
    EXPECT_FALSE(Shown(screen->rewardLevelIcons[2].Get()));
    Seconds(1.0);
    EXPECT_EQ(screen->rewardLevelIcons[1]->GetNode().LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(ExploreResultScreenTest, DropChipsKeepTheRecordOrderAndMarkOnlyUpgradableRoles) {
    ASSERT_NO_FATAL_FAILURE(StartRun());
    Roles().AddRole("Archer", 1000);
    ASSERT_TRUE(Roles().CanUpgradeRole("Archer"));
    ASSERT_FALSE(Roles().CanUpgradeRole("SwordMan"));
    auto* screen = dynamic_cast<ExploreResultUI*>(ui_->Open(ExploreResultUI::ClassName));
    ASSERT_NE(screen, nullptr);
    screen->ShowDropRoles({{"SwordMan", 2}, {"Archer", 1}});
    ASSERT_EQ(screen->DropChips().size(), 2u);
    EXPECT_EQ(TextOf(screen->DropChips()[0]->countTxt), "x2");
    EXPECT_EQ(TextOf(screen->DropChips()[1]->countTxt), "x1");
    EXPECT_EQ(screen->DropChips()[1]->iconImg->Sprite().Path(), ConfigTables::Get<RoleCfg>("Archer_1")->icon);
    const std::string mark = screen->upgradableTmpl->Name();
    EXPECT_EQ(screen->DropChips()[0]->GetNode().FindChild(mark), nullptr);
    engine::Node* marked = screen->DropChips()[1]->GetNode().FindChild(mark);
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(marked->ActiveSelf());
    EXPECT_EQ(marked->LocalPosition(), engine::Vector3(0, -68, 0));
    EXPECT_FALSE(Shown(screen->noDropTxt.Get()));
}

// Both run result screens: the drop chips, the "Upgrade!" mark under an upgradable role among them, and every
// other shown text are drawn large enough to read at each display size.
TEST_F(ExploreResultScreenTest, BothResultScreensReadLargeEnoughAtEverySize) {
    ASSERT_NO_FATAL_FAILURE(StartRun());
    Roles().AddRole("Archer", 1000);
    ASSERT_TRUE(Roles().CanUpgradeRole("Archer"));
    std::vector<std::string> faults;
    for (const std::string_view name : {ExploreResultUI::ClassName, EndlessResultUI::ClassName}) {
        SCOPED_TRACE(std::string(name));
        auto* screen = dynamic_cast<RunResultScreen*>(ui_->Open(name));
        ASSERT_NE(screen, nullptr);
        screen->ShowDropRoles({{"SwordMan", 2}, {"Archer", 1}});
        ASSERT_EQ(screen->DropChips().size(), 2u);
        engine::Node* marked = screen->DropChips()[1]->GetNode().FindChild(screen->upgradableTmpl->Name());
        ASSERT_NE(marked, nullptr);
        Seconds(3.0);
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
            SetResolution(width, height);
            Seconds(0.1);
            const std::string where = std::string(name) + " " + std::to_string(width);
            // The mark is drawn (every text of it is under an absurd least height).
            EXPECT_FALSE(test::LayoutCheck::SmallTexts(where, *marked, static_cast<float>(height), 1000.0f).empty())
                << where << ": the upgradable mark is not drawn";
            for (std::string& fault :
                 test::LayoutCheck::SmallTexts(where, screen->GetNode(), static_cast<float>(height))) {
                faults.push_back(std::move(fault));
            }
        }
        ui_->Close(name);
        Seconds(0.3);
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " small texts:" << all;
}

TEST_F(ExploreResultScreenTest, TheEvaluateButtonShowsOnIosAndDoesNothing) {
    engine::DeviceOverrides ios;
    ios.platform = engine::PlatformKind::IosPlayer;
    engine::Device::SetOverrides(ios);
    ASSERT_NO_FATAL_FAILURE(LoseRun());
    ExploreResultUI* screen = Result();
    ASSERT_NE(screen, nullptr);
    Seconds(2.0);
    EXPECT_TRUE(Shown(screen->evaluateBtn.Get()));
    pointer->ClickOn(screen->evaluateBtn->GetNode());
    Seconds(0.3);
    EXPECT_TRUE(UIManager::IsOpen<ExploreResultUI>());
    EXPECT_TRUE(flow.empty());
    engine::Device::ClearOverrides();
}

TEST_F(ExploreResultScreenTest, HoldingTheReplayKeyReplaysTheEntranceWithTheLoseWings) {
    if constexpr (!ExploreResultUI::kDeveloperReplay) GTEST_SKIP() << "a development build's key";
    bool held = false;
    // The device reads a local: it goes with the test's scope, also when an assertion ends the test early.
    ScopedDevicePlatform device(UIManager::Current(), ScopedDevicePlatform::Holding(DeviceKey::W, held));
    ASSERT_NO_FATAL_FAILURE(WalkToEnd());
    ExploreResultUI* screen = Result();
    ASSERT_NE(screen, nullptr);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(Alpha(screen->frameGroup), 1.0f);
    held = true;
    Frames();
    held = false;
    EXPECT_EQ(screen->ActiveWings().front().Get(), screen->loseWings.front().Get()) << "also after a win";
    EXPECT_FLOAT_EQ(Alpha(screen->frameGroup), 0.0f) << "the entrance starts again";
    Seconds(2.0);
    EXPECT_FLOAT_EQ(Alpha(screen->frameGroup), 1.0f);
}

}  // namespace
}  // namespace quillfen::test

namespace quillfen::test {
namespace {

// Each result request opens its screen and sets it up: nothing has to open it by name first, so no request is
// lost to a screen that was not open.
TEST_F(ExploreResultScreenTest, EachResultRequestOpensItsScreenAndSetsItUp) {
    ASSERT_NO_FATAL_FAILURE(StartRun());
    IRunScreens* screens = battle->Get<IRunScreens>();
    ASSERT_NE(screens, nullptr);
    ASSERT_EQ(Result(), nullptr);
    screens->ShowExploreResult(false);
    ASSERT_NE(Result(), nullptr);
    EXPECT_FALSE(Result()->IsWin());
    EXPECT_EQ(Opened("ExploreResultUI"), 1);
    screens->ShowEndlessResult(nullptr);
    EXPECT_NE(UIManager::Get<EndlessResultUI>(), nullptr) << "a run without its data still gets its screen";
}

}  // namespace
}  // namespace quillfen::test
