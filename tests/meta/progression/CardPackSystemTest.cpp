// Card packs: the deal on a scripted random source, the newest-first opening
// and the granting of kept cards, and the lobby ad's day rule.
#include <memory>
#include <string>
#include <vector>

#include "config/CardPackCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Random.h"
#include "meta/player/CardPackRecord.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "support/ScopedRandom.h"
#include "tests/meta/progression/ProgressionFixture.h"

namespace quillfen::test {
namespace {

using Items = std::vector<std::string>;

class CardPackSystemTest : public ProgressionFixture {
protected:
    CardPackSystemTest() {
        tables.Set("CardPackCfg",
                   "Three|Ann,Bob,Cid|4|2\n"
                   "One|Ann|5|1\n"
                   "None|Ann|0|0\n"
                   "Empty||3|1\n"
                   "CardPack_Middle|Bob|2|1");
        Start();
    }
    CardPackSystem& Packs() { return lobby->Packs(); }
    static const CardPackCfg& Row(const char* id) { return *ConfigTables::Get<CardPackCfg>(id); }
    // Deals with these draws (offsets into the pool) and stores the pack.
    std::shared_ptr<CardPackRecord> Deal(const char* id, std::vector<std::uint32_t> offsets = {}) {
        ScopedRandom random(std::make_unique<engine::ScriptedRandom>(std::move(offsets)));
        auto pack = Packs().RollPack(Row(id));
        Packs().AddPack(pack);
        return pack;
    }
};

TEST_F(CardPackSystemTest, APackDealsItsCardsWithReplacementFromThePool) {
    const struct {
        const char* row;
        std::vector<std::uint32_t> draws;
        Items items;
    } cases[] = {
        {"Three", {2, 0, 2, 1}, {"Cid", "Ann", "Cid", "Bob"}},
        {"One", {0, 0, 0, 0, 0}, {"Ann", "Ann", "Ann", "Ann", "Ann"}},
        {"None", {}, {}},
        {"Empty", {}, {}},  // no pool: no cards, and an error
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto pack = Deal(c.row, c.draws);
        EXPECT_EQ(pack->packItems, c.items);
        EXPECT_EQ(pack->cardPackID, c.row);
        EXPECT_GT(pack->uid, 0);
    }
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "card pack Empty has no roles to deal"));
}

TEST_F(CardPackSystemTest, PacksDealtInOneClockTickKeepTheirOwnUids) {
    const auto first = Deal("One");
    const auto second = Deal("One");
    EXPECT_EQ(first->uid, now.Ticks());
    EXPECT_EQ(second->uid, now.Ticks() + 1);
    Packs().ShowUnpack(first->uid);
    Packs().GrantPackRoles({0});
    ASSERT_EQ(Profile().cardPackRecords.size(), 1u);
    EXPECT_EQ(Profile().cardPackRecords.front(), second);  // the granted pack went, not its twin
}

TEST_F(CardPackSystemTest, PacksOpenNewestFirstAndGrantThePickedCards) {
    EXPECT_EQ(Packs().GetNewestPackUid(), -1);
    const auto older = Deal("One");
    now = DateTime::FromTicks(now.Ticks() + 10);
    const auto newer = Deal("Three", {0, 1, 2, 0});  // Ann Bob Cid Ann
    EXPECT_EQ(Packs().GetNewestPackUid(), newer->uid);

    Packs().ShowUnpack(-1);  // nothing there: no screen, no opening pack
    EXPECT_EQ(Packs().GetOpeningPack(), nullptr);
    Packs().GrantPackRoles({0});
    EXPECT_EQ(Profile().cardPackRecords.size(), 2u);

    Packs().ShowUnpack(newer->uid);
    EXPECT_EQ(lobby->log.back(), "unpack Three");
    const int cids = lobby->RoleCards("Cid");
    Packs().GrantPackRoles({2, 2, 4, -1});  // a position twice counts twice; outside ones are skipped
    EXPECT_EQ(lobby->RoleCards("Cid"), cids + 2);
    EXPECT_EQ(lobby->RoleCards("Ann"), 0);
    EXPECT_EQ(Packs().GetOpeningPack(), nullptr);
    EXPECT_EQ(Packs().GetNewestPackUid(), older->uid);
}

TEST_F(CardPackSystemTest, TheLobbyAdDayIsTheUtcDate) {
    const struct {
        const char* what;
        DateTime last;
        DateTime check;
        int count;
        bool allowed;
        int countAfter;
    } cases[] = {
        {"past midnight", DateTime::FromCalendar(2026, 3, 3, 23, 50), DateTime::FromCalendar(2026, 3, 4, 0, 10), 10,
         true, 0},
        {"the same day", DateTime::FromCalendar(2026, 3, 3, 0, 10), DateTime::FromCalendar(2026, 3, 3, 23, 50), 10,
         false, 10},
        // The same day of another month is another day.
        {"a month on", DateTime::FromCalendar(2026, 3, 3, 9), DateTime::FromCalendar(2026, 4, 3, 9), 10, true, 0},
        {"nine today", DateTime::FromCalendar(2026, 3, 3, 9), DateTime::FromCalendar(2026, 3, 3, 10), 9, true, 9},
        // A reward in the future (the clock was set back) starts no new day.
        {"the clock set back", DateTime::FromCalendar(2026, 3, 5, 9), DateTime::FromCalendar(2026, 3, 3, 10), 10, false,
         10},
        {"a fresh profile", DateTime::FromTicks(0), DateTime::FromCalendar(2026, 1, 1, 0), 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lobby->Data().SetLastLobbyAdDay(c.last);
        lobby->Data().SetLobbyAdWatchCount(c.count);
        now = c.check;
        EXPECT_EQ(Packs().CanWatchLobbyAd(), c.allowed);
        EXPECT_EQ(Profile().WatchLobbyADTimes, c.countAfter);
    }
}

TEST_F(CardPackSystemTest, APaidLobbyAdDealsAndShowsTheLobbyPack) {
    lobby->Data().SetLastLobbyAdDay(DateTime::FromCalendar(2026, 3, 3, 8));  // nine ads so far today
    lobby->Data().SetLobbyAdWatchCount(9);
    ASSERT_TRUE(Packs().CanWatchLobbyAd());
    lobby->Data().SetLobbyAdWatchCount(Profile().WatchLobbyADTimes + 1);  // as the start screen does
    Packs().GrantMiddlePack();
    EXPECT_EQ(Profile().lastWatchLobbyADDay, now.Ticks());
    ASSERT_EQ(Profile().cardPackRecords.size(), 1u);
    EXPECT_EQ(Profile().cardPackRecords.front()->packItems, (Items{"Bob", "Bob"}));
    EXPECT_EQ(Packs().GetOpeningPack(), Profile().cardPackRecords.front());
    EXPECT_EQ(lobby->log.back(), "unpack CardPack_Middle");
    EXPECT_FALSE(Packs().CanWatchLobbyAd());
}

TEST_F(CardPackSystemTest, ARestoredProfileIsIndexedAnewAndNoOldPackStaysOpen) {
    const auto kept = Deal("One");
    const std::string text = lobby->Data().GetSaveText();
    now = DateTime::FromTicks(now.Ticks() + 100);
    const auto later = Deal("Three", {0, 0, 0, 0});
    Packs().ShowUnpack(later->uid);

    ASSERT_TRUE(lobby->Data().RestoreFromCloudText(text));
    EXPECT_EQ(Packs().GetOpeningPack(), nullptr);
    Packs().GrantPackRoles({0});  // the pack that was open is not in the restored profile
    EXPECT_EQ(lobby->RoleCards("Ann"), 0);
    EXPECT_EQ(Packs().GetNewestPackUid(), kept->uid);
    Packs().ShowUnpack(kept->uid);  // the restored pack is reachable by its uid
    ASSERT_NE(Packs().GetOpeningPack(), nullptr);
    EXPECT_EQ(Packs().GetOpeningPack()->cardPackID, "One");

    lobby->Data().RevertRestore();
    EXPECT_EQ(Packs().GetOpeningPack(), nullptr);
    EXPECT_EQ(Packs().GetNewestPackUid(), later->uid);
}

}  // namespace
}  // namespace quillfen::test
