// The settlement of an endless run: the reward band of the wave, the gem bonus
// of the Explore stars, the percent bonuses and the drawn role cards.
#include <gtest/gtest.h>

#include "config/EndlessRwardsCfg.h"
#include "core/ConfigTables.h"
#include "run/modes/EndlessData.h"
#include "run/modes/EndlessRecordSystem.h"
#include "run/modes/RunModeSystem.h"
#include "support/ConfigFixture.h"
#include "support/RunModesFixture.h"

namespace quillfen::test {
namespace {

class EndlessRecordTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        tables.Set("EndlessRwardsCfg",
                   "low|1|Orc,Elf|4|100|40|0,10,30|0,0.1,0.25\n"
                   "mid|10|Orc|2|200|50|0|0\n"
                   "high|20|None|3|300|60|5|0.5\n");
        tables.Set("FightEnemyInfoCfg", "OrcElf|1|false|1|Orc,Elf\nOrcOnly|1|false|1|Orc\nHuman|1|false|1|Man\n");
        services.sumChapterStars = [this] { return stars; };
        services.addPlayerExp = [this](int n) { log.push_back("exp " + std::to_string(n)); };
        services.addGems = [this](int n) { log.push_back("gems " + std::to_string(n)); };
        services.addRole = [this](const std::string& id, int n) { log.push_back(id + " x" + std::to_string(n)); };
        ApplyServices();
        mode = &Build(std::make_shared<RunModeSystem>());
        record = &container.Register<EndlessRecordSystem>();
    }
    void Settle(int wave) {
        data.BattleData->Wave = wave;
        record->SettleRun(data);
    }
    ScopedConfigTables tables;
    RunModeSystem* mode = nullptr;
    EndlessRecordSystem* record = nullptr;
    EndlessData data;
    int stars = 0;
};

TEST_F(EndlessRecordTest, TheBandIsTheLastWhoseFirstWaveIsReached) {
    const std::pair<int, const char*> cases[] = {{15, "mid"}, {20, "high"}, {35, "high"}, {1, "low"}};
    for (const auto& [wave, band] : cases) {
        SCOPED_TRACE(wave);
        Settle(wave);
        ASSERT_NE(record->GetRewardRow(), nullptr);
        EXPECT_EQ(record->GetRewardRow()->id, band);
    }
}

TEST_F(EndlessRecordTest, StarsChooseTheGemBonusAndThePercentsAddToTheBase) {
    const std::pair<int, float> cases[] = {{9, 0.0f}, {10, 0.1f}, {45, 0.25f}};
    for (const auto& [count, rate] : cases) {
        SCOPED_TRACE(count);
        stars = count;
        Settle(3);
        EXPECT_FLOAT_EQ(record->GetGemBonusRate(), rate);
    }
    // 45 stars: 40 + floor(0.25 * 40); 15 % on 100 experience.
    mode->GetRunStats().SetTempChapterExpPerc(15);
    Settle(3);
    EXPECT_EQ(record->GetGems(), 50);
    EXPECT_EQ(record->GetExp(), 115);
    mode->GetRunStats().SetTempChapterGemPerc(50);
    Settle(3);
    EXPECT_EQ(record->GetGems(), 70);
}

TEST_F(EndlessRecordTest, CardsAreDrawnFromEveryFamilyMembershipAndPaid) {
    Settle(3);  // pool: OrcElf (Orc), OrcElf (Elf), OrcOnly
    int drawn = 0;
    for (const auto& [id, count] : record->GetRoleCards()) {
        EXPECT_TRUE(id == "OrcElf" || id == "OrcOnly") << id;
        drawn += count;
    }
    EXPECT_EQ(drawn, 4);
    const RunLog paid = Filter("exp");
    EXPECT_EQ(paid, RunLog{"exp 100"});
    EXPECT_EQ(log.size(), 2 + record->GetRoleCards().size());

    // A family nobody belongs to gives no cards; the rest is paid all the same.
    log.clear();
    record->Reset();
    Settle(25);
    EXPECT_TRUE(record->GetRoleCards().empty());
    EXPECT_EQ(log, (RunLog{"exp 300", "gems 60"}));
}

TEST_F(EndlessRecordTest, ResetClearsTheFiguresButKeepsTheRate) {
    stars = 10;
    Settle(3);
    record->Reset();
    EXPECT_EQ(record->GetExp(), 0);
    EXPECT_EQ(record->GetGems(), 0);
    EXPECT_TRUE(record->GetRoleCards().empty());
    EXPECT_FLOAT_EQ(record->GetGemBonusRate(), 0.1f);
}

TEST_F(EndlessRecordTest, AWaveBelowEveryBandPaysNothing) {
    Settle(0);
    EXPECT_EQ(record->GetRewardRow(), nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace quillfen::test
