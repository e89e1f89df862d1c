// The explore run's record: the reward level from the chapter's conditions,
// the experience and gems with the run's percentages and the honors' bonuses,
// the role cards drawn and given, the chapter's result, and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "config/ChapterInfoCfg.h"
#include "config/ChapterRewardCondition.h"
#include "config/ChapterRewardConditionType.h"
#include "core/SystemContainer.h"
#include "explore/ExploreFixture.h"
#include "explore/map/ExploreRecordSystem.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/progression/LobbySystems.h"
#include "run/modes/ExploreData.h"
#include "run/modes/IExploreRunMap.h"
#include "run/modes/RunModeSystem.h"
#include "support/ScopedLobby.h"

namespace quillfen::test {
namespace {

class EndOfMap final : public GameSystem, public IExploreRunMap {
public:
    static constexpr std::string_view ClassName = "EndOfMap";
    void Restore(ModeSaveData&) override {}
    void Load(ModeSaveData&) override {}
    void Save(ModeSaveData&) override {}
    bool GetCurrentNode(ExploreNodeView&) override { return false; }
    int GetCurrentLayer() override { return -1; }
    bool IsAtMapEnd() override { return atEnd; }
    bool atEnd = false;
};

class ExploreRecordTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        if (IsSkipped()) return;
        // Level 0: more than half the hit points; level 1: also at the map's end.
        SetTable("ChapterInfoCfg", "CI|0|1|TA,TB|2,3|50,80|100,150|1|50|0|||");
        SetTable("FightEnemyInfoCfg", "R1|1|1|1|TA\nR2|1|1|1|TA,TB\nR3|1|1|1|TC");
        // The settlement pays into a real lobby.
        lobby = std::make_unique<ScopedLobby>();
        mode = &container.Register<BattleModeSystem>(std::make_shared<RunModeSystem>());
        map = &container.Register<EndOfMap>(std::make_shared<EndOfMap>(), "ExploreMapSystem");
        record = &container.Register<ExploreRecordSystem>();
        data.chapter = "CI";
    }
    RunStats& Stats() { return mode->GetRunStats(); }

    SystemContainer container;
    BattleModeSystem* mode = nullptr;
    EndOfMap* map = nullptr;
    ExploreRecordSystem* record = nullptr;
    // What the lobby received since the last Mark(): "exp N", "gems N" and the chapter's stored state.
    void Mark() {
        gems0 = lobby->Gems();
        exp0 = lobby->Exp();
        lobby->SetChapterStates({0});
        for (const char* id : {"R1", "R2", "R3", "Bonus"}) cards0[id] = lobby->RoleCards(id);
    }
    std::vector<std::string> Paid() {
        return {"exp " + std::to_string(lobby->Exp() - exp0), "gems " + std::to_string(lobby->Gems() - gems0)};
    }
    int ChapterState() { return static_cast<int>(LobbySystems::Get<ChapterProgressSystem>()->GetState("CI")); }
    std::map<std::string, int> Cards() {
        std::map<std::string, int> out;
        for (const auto& [id, before] : cards0)
            if (lobby->RoleCards(id) != before) out[id] = lobby->RoleCards(id) - before;
        return out;
    }
    int CardTotal() {
        int total = 0;
        for (const auto& [id, n] : Cards()) total += n;
        return total;
    }

    ExploreData data;
    std::unique_ptr<ScopedLobby> lobby;
    int gems0 = 0;
    int exp0 = 0;
    std::map<std::string, int> cards0;
};

TEST_F(ExploreRecordTest, TheSettlementPaysTheLevelReached) {
    struct Case {
        const char* name;
        int hp;
        bool atEnd;
        bool won;
        int expPerc;
        int level;
        int exp;
        int gems;
        int drawn;
    };
    const Case cases[] = {
        // Both conditions: level 1, fractions 0.5 plus the won run's honors (0.25 gems, 0.1 exp).
        {"won at the end", 30, true, true, 0, 1, 150 + 90, 80 + 60, 3},
        // Counting stops at the first unmet condition; a lost run ignores the honors.
        {"lost on the way", 20, false, false, 0, 0, 100 + 50, 50 + 25, 2},
        {"lost with a run bonus", 20, false, false, 25, 0, 100 + 75, 50 + 25, 2},
        // Exactly half the hit points is enough; below it nothing is reached.
        {"won at half hit points", 15, true, true, 0, 1, 150 + 90, 80 + 60, 3},
        {"won below half hit points", 14, true, true, 0, -1, 0, 0, 0},
        // The end of the map counts whatever the result.
        {"lost at the end", 30, true, false, 0, 1, 150 + 75, 80 + 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        record->Reset();
        record->AddGemBonus(0.25f);
        record->AddExpBonus(0.1f);
        Stats().SetMaxHp(30);
        Stats().SetTempMaxHP(0);
        Stats().SetHp(c.hp);
        Stats().SetTempChapterExpPerc(c.expPerc);
        map->atEnd = c.atEnd;
        record->Settle(data, c.won);
        EXPECT_EQ(record->GetRewardLevel(), c.level);
        EXPECT_EQ(record->GetExpReward(), c.exp);
        EXPECT_EQ(record->GetGemReward(), c.gems);
        EXPECT_EQ(Paid(), (std::vector<std::string>{"exp " + std::to_string(c.exp), "gems " + std::to_string(c.gems)}));
        // The chapter's result: a won run stores its stars (level + 4, at least 3), a lost one "failed".
        EXPECT_EQ(ChapterState(), c.won ? std::clamp(c.level + 4, 3, 6) : static_cast<int>(ChapterState::Failed));
        EXPECT_EQ(CardTotal(), c.drawn) << "no honor cards were added";
        for (const auto& [id, n] : Cards()) EXPECT_TRUE(id == "R1" || id == "R2") << id;
        EXPECT_EQ(record->GetChapterInfo(), ConfigTables::Get<ChapterInfoCfg>("CI"));
    }
}

// Each condition against the run as it stands: the hit points against both maxima, the map's end whatever the
// run's result, and a kind the game does not know never.
TEST_F(ExploreRecordTest, AConditionIsTestedAgainstTheRunAsItStands) {
    const auto condition = [](int type, std::vector<std::int32_t> params) {
        ChapterRewardCondition made;
        made.conditionType = static_cast<ChapterRewardConditionType>(type);
        made.intParams = std::move(params);
        return made;
    };
    struct Case {
        const char* name;
        ChapterRewardCondition condition;
        int hp;
        int tempMaxHp;
        bool atEnd;
        bool met;
    };
    const Case cases[] = {
        {"at the end", condition(0, {}), 1, 0, true, true},
        {"on the way", condition(0, {}), 30, 0, false, false},
        {"half of both maxima", condition(1, {50}), 20, 10, false, true},
        {"below half of both maxima", condition(1, {50}), 19, 10, true, false},
        {"a kind the game does not know", condition(7, {0}), 30, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stats().SetMaxHp(30);
        Stats().SetTempMaxHP(c.tempMaxHp);
        Stats().SetHp(c.hp);
        map->atEnd = c.atEnd;
        EXPECT_EQ(record->IsConditionMet(data, c.condition), c.met);
    }
}

TEST_F(ExploreRecordTest, HonorCardsComeWithAWonRunOnlyAndSurviveTheReset) {
    Mark();
    record->AddCount("Bonus", 2);
    record->AddCount("Bonus", 1);
    record->AddExpBonus(0.5f);
    record->Reset();
    EXPECT_EQ(record->GetBonusRoleCards(), (ExploreRecordSystem::RoleCards{{"Bonus", 3}}));
    EXPECT_EQ(record->GetExpBonus(), 0.0f);
    EXPECT_EQ(record->GetRewardLevel(), -1);
    Stats().SetMaxHp(30);
    Stats().SetHp(1);  // nothing reached
    record->Settle(data, false);
    EXPECT_TRUE(Cards().empty());
    record->Reset();
    record->Settle(data, true);
    EXPECT_EQ(Cards(), (std::map<std::string, int>{{"Bonus", 3}}));
}

TEST_F(ExploreRecordTest, ARunIsSettledOnce) {
    Stats().SetMaxHp(30);
    Stats().SetHp(30);
    Mark();
    record->Settle(data, true);
    const std::vector<std::string> payments = Paid();
    record->Settle(data, true);
    EXPECT_EQ(Paid(), payments);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "settled already"));
}

TEST_F(ExploreRecordTest, AChapterWithoutARowPaysNothingAndDoesNotFail) {
    data.chapter = "Nowhere";
    Mark();
    record->Settle(data, true);
    EXPECT_EQ(record->GetRewardLevel(), -1);
    EXPECT_EQ(Paid(), (std::vector<std::string>{"exp 0", "gems 0"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Nowhere"));
}

}  // namespace
}  // namespace quillfen::test
