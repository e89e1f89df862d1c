// The explore mode: its start (new, continued, another chapter), its incomes
// with the chapter's and the run's shares, entering nodes, its rewards and the
// end of the run after a fight.
#include <fstream>

#include <gtest/gtest.h>

#include "run/modes/ExploreModeSystem.h"
#include "run/modes/IExploreEvents.h"
#include "run/modes/IExploreRunMap.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/RunModesFixture.h"

namespace quillfen::test {
namespace {

class StandInExplore : public GameSystem, public IExploreRunMap, public IExploreEvents {
public:
    static constexpr std::string_view ClassName = "StandInExplore";
    explicit StandInExplore(RunLog& log) : log_(&log) {}
    void Restore(ModeSaveData&) override { log_->push_back("map.Restore"); }
    void Load(ModeSaveData&) override { log_->push_back("map.Load"); }
    void Save(ModeSaveData& data) override {
        auto& explore = dynamic_cast<ExploreData&>(data);
        explore.curNode = hasNode ? 7 : -1;
        log_->push_back("map.Save");
    }
    bool GetCurrentNode(ExploreNodeView& out) override {
        if (hasNode) out = node;
        return hasNode;
    }
    int GetCurrentLayer() override { return hasNode ? layer : -1; }
    bool IsAtMapEnd() override { return atEnd; }
    void StartDialog(const std::string& id) override { log_->push_back("dialog " + id); }
    void OpenTrader(const std::string& id, const std::vector<std::string>& goods, float) override {
        log_->push_back("trader " + id + " " + std::to_string(goods.size()));
    }
    void ResetRecord() override { log_->push_back("record.Reset"); }
    void SettleRun(ExploreData&, bool won) override { log_->push_back(std::string("settle ") + (won ? "won" : "lost")); }

    ExploreNodeView node;
    bool hasNode = false;
    int layer = 0;
    bool atEnd = false;

private:
    RunLog* log_;
};

class ExploreModeTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        tables.Set("ChapterCfg", "C1|T|d|img|M1|5|2|1|1|1|2|1|10|2|0.05|0|1|0|2||1|1|TG1|2|1|DG1|W1\n"
                                 "C2|T|d|img|M1|5|2|1|1|1|2|1|20|0|0|0|1|0|2||1|1|TG1|2|1|DG1|W1\n");
        start().chapterId = chapter;
        analytics->journal = [this](const std::string& line) {
            if (line.rfind("ExploreComplete ", 0) == 0) log.push_back("complete " + line.substr(16));
            if (line.rfind("ExploreProgress ", 0) == 0) log.push_back("progress " + line.substr(16));
        };
        mode = &Build(std::make_shared<ExploreModeSystem>());
        explore = std::make_shared<StandInExplore>(log);
        for (const char* name : {"ExploreMapSystem", "ExploreDialogSystem", "TraderSystem", "ExploreRecordSystem"}) {
            container.Register<StandInExplore>(explore, name);
        }
    }
    RunStats& stats() { return mode->GetRunStats(); }
    ScopedConfigTables tables;
    std::string chapter = "C1";
    ExploreModeSystem* mode = nullptr;
    std::shared_ptr<StandInExplore> explore;
    LogCapture logs;
};

TEST_F(ExploreModeTest, AFirstStartStoresTheRunBeforeTheMapShows) {
    mode->StartMode();
    EXPECT_EQ(stats().GetCoin(), 10);
    EXPECT_EQ(mode->GetCurrentStage(), 0);
    std::optional<ExploreData> stored = saves.Load<ExploreData>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->chapter, "C1");
    EXPECT_EQ(stored->curNode, -1);
    EXPECT_TRUE(stored->exploredNodes.empty());
    EXPECT_EQ(stored->BattleData->Gold, 10);
    EXPECT_EQ(Count("open ExploreMapUI"), 1);
    EXPECT_EQ(Count("record.Reset"), 1);
}

TEST_F(ExploreModeTest, TheSameChapterContinuesAndAnotherStartsAnew) {
    mode->StartMode();
    stats().SetGold(44);
    mode->ChangeResource(RunResource::Income, 2.6f);
    mode->CompleteRound();

    auto again = [&](const std::string& id) {
        chapter = id;
        SystemContainer other;
        RunStart nextStart;
        nextStart.chapterId = id;
        other.Register<RunStartSystem>(std::make_shared<RunStartSystem>(nextStart));
        auto next = std::make_shared<ExploreModeSystem>();
        other.Register<BattleModeSystem>(next);
        other.Register<StandInExplore>(explore, "ExploreMapSystem");
        RegisterScreenPorts(other, std::make_shared<RecordingBattleScreens>());
        next->UseSaveFiles(saves);
        next->StartMode();
        return std::make_pair(next->GetRunStats().GetCoin(), next->GetExploreData()->income);
    };
    EXPECT_EQ(again("C1"), std::make_pair(44, 2));
    EXPECT_EQ(again("C2"), std::make_pair(20, 0));
    EXPECT_EQ(saves.Load<ExploreData>()->chapter, "C2");
}

TEST_F(ExploreModeTest, CollectedIncomeAndInterestNeverGoBelowZero) {
    mode->StartMode();
    log.clear();
    mode->ChangeResource(RunResource::Interest, 5);
    mode->ChangeResource(RunResource::Interest, -7.9f);
    EXPECT_EQ(mode->GetExploreData()->interest, 0);
    mode->ChangeResource(RunResource::Income, 2.6f);
    EXPECT_EQ(mode->GetExploreData()->income, 2);
    EXPECT_EQ(Count("event.IncomeChanged"), 3);
    mode->ChangeResource(RunResource::Coin, 3);
    EXPECT_EQ(Count("event.IncomeChanged"), 3);
}

TEST_F(ExploreModeTest, RoundIncomeAddsTheChapterAndTheRunShares) {
    mode->StartMode();
    mode->ChangeResource(RunResource::Income, 1);
    mode->ChangeResource(RunResource::Interest, 5);  // 0.05 + 0.05
    stats().SetGold(25);
    EXPECT_EQ(mode->GetRoundIncome(), 5);
    // Near the cap the pay is what the purse keeps: 2 of the 8.
    stats().SetGold(98);
    EXPECT_EQ(mode->GetRoundIncome(), 2);
    EXPECT_EQ(mode->GetRoundPay().Sum(), 8);
    EXPECT_EQ(mode->GetRoundPay().kept, 6);
    mode->GrantRoundIncome();
    EXPECT_EQ(stats().GetCoin(), 100);
    mode->GrantRoundIncome();
    EXPECT_EQ(stats().GetCoin(), 100);
}

TEST_F(ExploreModeTest, EnteringANodeBranchesOnItsEvent) {
    mode->StartMode();
    explore->hasNode = true;
    explore->node.eventType = ExploreEventTypes::Dialog;
    explore->node.eventId = "D7";
    const int coins = stats().GetCoin();
    mode->StartNextRound();
    EXPECT_EQ(Count("dialog D7"), 1);
    EXPECT_GT(stats().GetCoin(), coins);
    explore->node.eventType = ExploreEventTypes::Trader;
    explore->node.eventId = "T1";
    explore->node.params = {"a", "b"};
    mode->StartNextRound();
    EXPECT_EQ(Count("trader T1 2"), 1);
}

// The fates' survive rewards follow (the base list; the run test with a whole battle shows them).
TEST_F(ExploreModeTest, AWonFightGivesExperienceThenTheNode) {
    explore->hasNode = true;
    explore->node.rewards = {BattleItemEntry{BattleItemType::Coin, "node", 3}};
    const auto won = mode->GetFightRewards(true);
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0].type, BattleItemType::Exp);
    EXPECT_EQ(won[1].id, std::string("node"));
    const auto lost = mode->GetFightRewards(false);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].type, BattleItemType::Exp);
}

TEST_F(ExploreModeTest, TheRunEndsAfterAFightAtTheEndOfAPathOrWithNoHitPoints) {
    struct Case {
        int hp;
        bool atEnd;
        bool over;
        const char* result;
        int completes;
    };
    const Case cases[] = {{5, false, false, "", 0}, {5, true, true, "exploreResult won", 1}, {0, true, true, "exploreResult lost", 0},
                          {0, false, true, "exploreResult lost", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp * 10 + c.atEnd);
        log.clear();
        mode->StartMode();
        stats().SetHp(c.hp);
        explore->hasNode = true;
        explore->atEnd = c.atEnd;
        EXPECT_EQ(mode->TryFinishRound(), c.over);
        EXPECT_EQ(Count("complete C1"), c.completes);
        if (c.over) {
            EXPECT_EQ(Count(c.result), 1);
            EXPECT_FALSE(std::filesystem::exists(saves.PathOf<ExploreData>()));
        }
        std::filesystem::remove(saves.PathOf<ExploreData>());
    }
}

TEST_F(ExploreModeTest, CompletingANodeSavesShowsTheMapAndReportsTheStage) {
    mode->StartMode();
    explore->hasNode = true;
    explore->layer = 3;
    mode->CompleteRound();
    EXPECT_EQ(Count("progress C1_4"), 1);
    EXPECT_EQ(saves.Load<ExploreData>()->curNode, 7);
}

TEST_F(ExploreModeTest, ABadStoredRunStartsANewOne) {
    const auto path = saves.PathOf<ExploreData>();
    std::ofstream(path) << saves.Codec().Encipher(
        "<ExploreData><dataVersion>5</dataVersion><chapter>C1</chapter><MapUID>zz</MapUID></ExploreData>");
    mode->StartMode();
    EXPECT_EQ(stats().GetCoin(), 10);
    EXPECT_EQ(Count("map.Restore"), 1);
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".corrupt"));
}

}  // namespace
}  // namespace quillfen::test
