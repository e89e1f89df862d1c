// The settlement of an endless run: the reward band of the wave, the gem bonus
// of the Explore stars, the percent bonuses and the drawn role cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/EndlessRwardsCfg.h"
#include "core/ConfigTables.h"
#include "run/modes/EndlessData.h"
#include "run/modes/EndlessRecordSystem.h"
#include "run/modes/RunModeSystem.h"
#include "support/ConfigFixture.h"
#include "support/RunModesFixture.h"
#include "support/ScopedLobby.h"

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
        std::string chapters;
        for (int i = 0; i < 15; ++i) chapters += "C" + std::to_string(i) + "|" + std::to_string(i) + "|1|||||\n";
        chapters.pop_back();
        tables.Set("ChapterInfoCfg", chapters);
        lobby = std::make_unique<ScopedLobby>(tables.Source());
        mode = &Build(std::make_shared<RunModeSystem>());
        record = &container.Register<EndlessRecordSystem>();
    }
    void TearDown() override {
        lobby.reset();
        RunModesFixture::TearDown();
    }
    void Settle(int wave) {
        // The stars of the lobby's chapters: whole chapters at three stars, the rest on the last one.
        std::vector<int> states(15);
        for (std::size_t i = 0; i < states.size(); ++i) {
            const int left = stars - int(i) * 3;
            states[i] = left <= 0 ? 0 : 3 + std::min(left, 3);
        }
        lobby->SetChapterStates(states);
        data.BattleData->Wave = wave;
        record->SettleRun(data);
    }
    int Cards() {
        int cards = 0;
        for (const char* key : {"OrcElf", "OrcOnly", "Human"}) cards += lobby->RoleCards(key);
        return cards;
    }
    ScopedConfigTables tables;
    std::unique_ptr<ScopedLobby> lobby;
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
    // Paid into the lobby: experience, gems and the cards in the collection.
    EXPECT_EQ(lobby->Exp(), 100);
    EXPECT_EQ(lobby->Gems(), 100 + 40);
    EXPECT_EQ(Cards(), 4);

    // A family nobody belongs to gives no cards; the rest is paid all the same.
    record->Reset();
    Settle(25);
    EXPECT_TRUE(record->GetRoleCards().empty());
    EXPECT_EQ(lobby->Exp(), 100 + 300);
    EXPECT_EQ(lobby->Gems(), 100 + 40 + 60);
    EXPECT_EQ(Cards(), 4);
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
    EXPECT_EQ(lobby->Exp(), 0);
    EXPECT_EQ(lobby->Gems(), 100);
}

}  // namespace
}  // namespace quillfen::test
