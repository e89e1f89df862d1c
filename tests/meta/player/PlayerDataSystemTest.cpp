/*
 * Drives the player's profile through load, repair, change, save, upload, restore and revert, with
 * the save folder, config tables and wall clock under the tests' control. A test first sets its
 * tables or writes a record, then calls Init, which reads both. Later changes leave the profile
 * dirty until FrameUpdate turns them into one file write and, where automatic backup may run, one
 * upload. Results are checked from three sides: the live profile, the record loaded back from
 * disk, and the texts caught by the fake cloud. Event totals are counted from after Init, so its
 * own events stay out of them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <fstream>
#include <map>

#include "config/ChapterInfoCfg.h"
#include "config/PlayerExpCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "config/TalentCfg.h"
#include "core/DateTime.h"
#include "core/EventCenter.h"
#include "engine/core/AtomicFile.h"
#include "engine/time/Time.h"
#include "meta/cloud/ICloudBackup.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/save/SaveFileManager.h"
#include "support/AssetTestFolder.h"
#include "support/ConfigFixture.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ScopedWallClock.h"

namespace quillfen {
namespace {

constexpr const char* kKey = "01234567890123456789012345678901";

// Keeps the full text of each upload in order, so a test can both count uploads and decode one
// back into a record. The switch is read at each call, which lets a test turn automatic backup off
// halfway.
class FakeCloud : public ICloudBackup {
public:
    bool autoBackup = true;
    std::vector<std::string> uploads;
    bool IsAutoBackupOn() const override { return autoBackup; }
    void Save(std::string_view name, const std::string& text) override {
        // A wrong name is reported as a failure, but the text is still stored, so the upload
        // counts that follow stay meaningful.
        EXPECT_EQ(name, "player.data");
        uploads.push_back(text);
    }
};

// Counts the profile's events while it lives.
class EventCount {
public:
    EventCount() {
        // Two loops are needed because a braced list holds one type: these keys carry no payload
        // and go to On, the others carry an id and go to OnId.
        for (const EventKey<>& key : {PlayerDataSystem::GemsChangedEvent, PlayerDataSystem::CardPackAddedEvent,
                                      PlayerDataSystem::DataRestoredEvent})
            listening_.Add(key, this, &EventCount::On);
        for (const EventKey<std::string>& key :
             {PlayerDataSystem::RoleCardsChangedEvent, PlayerDataSystem::ShopPurchaseRecordedEvent,
              PlayerDataSystem::RoleUpgradedEvent})
            listening_.Add(key, this, &EventCount::OnId);
    }
    int total = 0;
    std::vector<std::string> roleIds;  // the id each event with one carried

private:
    void On() { ++total; }
    void OnId(const std::string& id) {
        ++total;
        roleIds.push_back(id);
    }
    // Declared last and so destroyed first: the counters its handlers write to outlive the
    // subscriptions.
    EventSubscriptions listening_;
};

class PlayerDataSystemTest : public ::testing::Test {
protected:
    // Init is left to each test, because the tables and any stored record must be in place before
    // it runs.
    PlayerDataSystemTest() {
        tables.Set("ChapterInfoCfg", "Chapter_1|0|1|||||\nChapter_2|1|3|||||\nChapter_3|2|6|||||");
        // The third column is the starting flag, so Mage alone begins without a card; the fourth
        // is maxLevel.
        tables.Set("RoleUpgradeCfg", "SwordMan|1|1|10||1\nArcher|1|1|10||2\nMage|2|0|10||3");
        tables.Set("TalentCfg", "T_A|n|d|x|1|5|1|1|BuffTalent|0|B|1|i\nT_B|n|d|x|1|3|1|1|BuffTalent|0|B|1|i");
        // Each row gives the total experience at which its level is left: 100 in all ends level 1,
        // 300 ends level 2. The number of rows is also the highest level, 3 here.
        tables.Set("PlayerExpCfg", "1|100\n2|300\n3|600");
        saves.Init(folder.Path("data"), "device");
        system.SetCloudBackup(&cloud);
    }

    void WriteRecord(PlayerData data) { saves.Save(data); }
    // Loads the record anew on each call instead of looking at the system's memory. The result is
    // dereferenced unchecked, so a save must already exist.
    PlayerData OnDisk() { return *saves.Load<PlayerData>(); }

    test::LogCapture logs;
    test::ScopedConfigTables tables;
    test::AssetTestFolder folder;
    // Stands before the system that keeps a pointer to it, so it is built earlier and destroyed
    // later; the same holds for the cloud.
    SaveFileManager saves{SaveFileCodec(kKey)};
    FakeCloud cloud;
    PlayerDataSystem system{&saves};
    std::int64_t now = 1000;
    // The lambda reads the field at each call, so a test moves the clock by assigning to it, in
    // ticks.
    test::ScopedWallClock wallClock{[this] { return DateTime::FromTicks(now); }};
};

TEST_F(PlayerDataSystemTest, NewPlayerIsCompletedAgainstTheTables) {
    system.Init();
    const PlayerProfile& p = system.GetProfile();
    EXPECT_EQ(p.gem, 100);
    EXPECT_EQ(p.level, 1);
    // Level 1 with no talent levels bought leaves one point to spend.
    EXPECT_EQ(p.talentPoint, 1);
    EXPECT_EQ(p.chapterStates, (std::vector<std::int32_t>{0, 0, 0}));
    ASSERT_EQ(p.roleLevelRecords.size(), 3u);
    EXPECT_EQ(system.GetRoleLevels().at("SwordMan")->count, 1);
    EXPECT_EQ(system.GetRoleLevels().at("Mage")->count, 0);
    ASSERT_EQ(p.talentRecords.size(), 2u);
    EXPECT_EQ(p.talentRecords[1]->id, "T_B");
    // Completing the profile counts as a change, so the first frame writes the new player to disk
    // without any action by the player.
    EXPECT_TRUE(system.IsDirty());
    system.FrameUpdate();
    EXPECT_FALSE(system.IsDirty());
    EXPECT_EQ(OnDisk().endlessMaxLevel, 15);
    EXPECT_EQ(OnDisk().roleLevelData->size(), 3u);
}

TEST_F(PlayerDataSystemTest, StoredRecordIsRepaired) {
    // A table that reaches the stored level (a level past the table's top is held to it).
    tables.Set("PlayerExpCfg", "1|100\n2|300\n3|600\n4|1000");
    PlayerData stored;
    stored.level = 4;
    stored.talentPoint = 9;
    stored.chapterStates = std::vector<std::int32_t>{6, 6, 6, 6};
    // Of two records for one role the first wins: Mage comes out at level 3, not 9.
    stored.roleLevelData = std::vector<RoleLevelData>{{"Mage", 3, 7}, {"Mage", 9, 9}};
    // Gone has no row in TalentCfg, so its record is dropped and its 4 levels do not count as
    // spent. That leaves 2 + 1 = 3, and the stored 9 points give way to 4 - 3 = 1. The records
    // also come out with T_A ahead of T_B.
    stored.talentData = std::vector<TalentData>{{"Gone", 4, true}, {"T_B", 2, true}, {"T_A", 1, false}};
    WriteRecord(stored);
    system.Init();
    const PlayerProfile& p = system.GetProfile();
    // Longer than the chapter table: the chapters that exist keep their progress.
    EXPECT_EQ(p.chapterStates, (std::vector<std::int32_t>{6, 6, 6}));
    ASSERT_EQ(p.talentRecords.size(), 2u);
    EXPECT_EQ(p.talentRecords[0]->id, "T_A");
    EXPECT_EQ(p.talentPoint, 1);  // level 4 minus 3 spent
    EXPECT_EQ(system.GetRoleLevels().at("Mage")->level, 3);
    EXPECT_EQ(system.GetRoleLevels().at("SwordMan")->count, 1);

    // The opposite case: a list shorter than the table keeps its value and is filled up with
    // zeros. A second system is used so that the new file goes through a complete Init.
    PlayerData shorter;
    shorter.chapterStates = std::vector<std::int32_t>{5};
    WriteRecord(shorter);
    PlayerDataSystem again{&saves};
    again.Init();
    EXPECT_EQ(again.GetProfile().chapterStates, (std::vector<std::int32_t>{5, 0, 0}));
}

TEST_F(PlayerDataSystemTest, LevelZeroRecordIsReplacedByANewPlayer) {
    PlayerData stored;
    stored.level = 0;
    // The gems tell the two outcomes apart: had only the level been mended, 5000 would remain
    // instead of a new player's 100.
    stored.gem = 5000;
    WriteRecord(stored);
    system.Init();
    EXPECT_EQ(system.GetProfile().gem, 100);
    EXPECT_EQ(system.GetProfile().level, 1);
}

TEST_F(PlayerDataSystemTest, ChangesInOneFrameGiveOneSaveAndOneUpload) {
    system.Init();
    // Writes out the change that Init itself left pending; clearing the uploads then starts the
    // count from zero.
    system.FrameUpdate();
    cloud.uploads.clear();
    system.AddGems(50);
    system.SpendGems(20);
    system.AddRoleCards("Archer", 2);
    system.FrameUpdate();
    system.FrameUpdate();  // nothing changed since
    ASSERT_EQ(cloud.uploads.size(), 1u);
    // Both gem changes are in the one save: 100 + 50 - 20 = 130.
    EXPECT_EQ(OnDisk().gem, 130);
    EXPECT_EQ(saves.FromSaveText<PlayerData>(cloud.uploads[0])->gem, 130);
    // The switch stops the upload only; the file is still written, with 130 + 1 = 131.
    cloud.autoBackup = false;
    system.AddGems(1);
    system.FrameUpdate();
    EXPECT_EQ(cloud.uploads.size(), 1u);
    EXPECT_EQ(OnDisk().gem, 131);
}

// With automatic backup on, the fresh record made after the player's save was set aside is not sent to the
// cloud on its own: the backup there may be the only copy of that progress. The player's yes (a backup by
// hand, or a record taken from the cloud) lets the automatic backup go on.
TEST_F(PlayerDataSystemTest, AFreshRecordAfterASetAsideIsNotBackedUpOverTheCloudCopy) {
    for (const bool byHand : {true, false}) {
        SCOPED_TRACE(byHand ? "backed up by hand" : "restored from the cloud");
        PlayerData rich;
        rich.level = 9;
        rich.gem = 4242;
        // Encoded up front with the same codec as the local saves, since the restore takes text in
        // that form.
        const std::string cloudCopy = saves.ToSaveText(rich);
        folder.Write("data/saves/quillfen.playerdata", "damaged");
        saves.Init(folder.Path("data"), "device");
        PlayerDataSystem fresh{&saves};
        fresh.SetCloudBackup(&cloud);
        cloud.uploads.clear();
        fresh.Init();
        EXPECT_TRUE(fresh.IsAutoBackupWaiting());
        // Changes something in each of several frames, so the wait is seen to outlast more than
        // the first save: the gems go 100, 101, 102, 103.
        for (int frame = 0; frame < 3; ++frame) {
            fresh.AddGems(1);
            fresh.FrameUpdate();
        }
        EXPECT_TRUE(cloud.uploads.empty());
        EXPECT_EQ(OnDisk().gem, 103);  // still saved on the device
        if (byHand) {
            fresh.BackedUpByThePlayer();
        } else {
            ASSERT_TRUE(fresh.RestoreFromCloudText(cloudCopy));
            fresh.FrameUpdate();  // the restored record is saved, not sent back
            EXPECT_TRUE(cloud.uploads.empty());
        }
        EXPECT_FALSE(fresh.IsAutoBackupWaiting());
        // Only a change made after the player's yes is uploaded, and it carries the whole record:
        // 103 + 1 after a backup by hand, 4242 + 1 after a restore.
        fresh.AddGems(1);
        fresh.FrameUpdate();
        ASSERT_EQ(cloud.uploads.size(), 1u);
        EXPECT_EQ(saves.FromSaveText<PlayerData>(cloud.uploads[0])->gem, byHand ? 104 : 4243);
    }
    // A first start (no save at all) backs up as always.
    std::filesystem::remove_all(folder.Path("data"));
    // The whole folder is gone by now, including whatever the rounds above set aside, so this
    // start finds no trace of an earlier player.
    saves.Init(folder.Path("data"), "device");
    PlayerDataSystem first{&saves};
    first.SetCloudBackup(&cloud);
    cloud.uploads.clear();
    first.Init();
    EXPECT_FALSE(first.IsAutoBackupWaiting());
    first.FrameUpdate();
    EXPECT_EQ(cloud.uploads.size(), 1u);
}

TEST_F(PlayerDataSystemTest, GemsAndExperience) {
    system.Init();
    EventCount events;
    // A negative amount takes nothing, and spending more than there is stops at 0 instead of being
    // refused. The total of 2 covers both calls.
    system.SpendGems(-5);
    EXPECT_EQ(system.GetProfile().gem, 100);
    system.SpendGems(500);
    EXPECT_EQ(system.GetProfile().gem, 0);
    EXPECT_EQ(events.total, 2);
    // Running totals are 99, 100, 299, 300, 5300, 100, and then a fall below zero. Level 3 has no
    // row after it, so 5300 stays there. The surplus is kept, not cut at 600: that is why taking
    // 5200 away lands on 100 and level 2 rather than level 1.
    const struct {
        std::int32_t add;
        std::int32_t level;
    } steps[] = {{99, 1}, {1, 2}, {199, 2}, {1, 3}, {5000, 3}, {-5200, 2}, {-1000, 1}};
    for (const auto& s : steps) {
        system.AddExp(s.add);
        EXPECT_EQ(system.GetProfile().level, s.level) << system.GetProfile().exp;
    }
}

TEST_F(PlayerDataSystemTest, TalentBounds) {
    system.Init();
    system.FrameUpdate();
    // A talent at level 0 cannot go lower and an unknown id is refused; neither leaves anything to
    // save.
    EXPECT_FALSE(system.LowerTalentLevel("T_B", 1));
    EXPECT_FALSE(system.RaiseTalentLevel("Nope", 1));
    EXPECT_FALSE(system.IsDirty());
    // Set on the record itself, past the system, to start the next steps from a chosen level.
    system.GetProfile().talentRecords[1]->level = 2;
    // The level before the step decides whether it is allowed, and the step is then applied whole:
    // 2 + 3 gives 5, the next raise is refused, and 5 - 8 gives -3.
    EXPECT_TRUE(system.RaiseTalentLevel("T_B", 3));
    EXPECT_EQ(system.GetProfile().talentRecords[1]->level, 5);
    EXPECT_FALSE(system.RaiseTalentLevel("T_B", 1));
    EXPECT_TRUE(system.LowerTalentLevel("T_B", 8));
    EXPECT_EQ(system.GetProfile().talentRecords[1]->level, -3);
    // One point is there and ten are asked for; the count stops at 0.
    system.SpendTalentPoints(10);
    EXPECT_EQ(system.GetProfile().talentPoint, 0);
}

TEST_F(PlayerDataSystemTest, RolesPacksAndPurchases) {
    system.Init();
    system.FrameUpdate();
    EventCount events;
    // An id found in no table still gets a record, at level 1, and raises its event even though no
    // cards are added.
    system.AddRoleCards("New", 0);
    EXPECT_EQ(system.GetRoleLevels().at("New")->level, 1);
    system.RemoveRoleCards("Archer", 5);
    EXPECT_EQ(system.GetRoleLevels().at("Archer")->count, 0);
    system.RaiseRoleLevel("Missing");
    // Missing is absent because raising a role without a record does nothing. The list is compared
    // before the purchases below, whose event reports its ids into the same list.
    EXPECT_EQ(events.roleIds, (std::vector<std::string>{"New", "Archer"}));

    auto a = std::make_shared<CardPackRecord>();
    a->uid = 1;
    auto b = std::make_shared<CardPackRecord>();
    b->uid = 2;
    auto c = std::make_shared<CardPackRecord>(*a);
    system.AddCardPack(a);
    // Adding the same object again is ignored, so the four calls leave three packs.
    system.AddCardPack(a);
    system.AddCardPack(b);
    system.AddCardPack(c);  // another object with the same uid is another pack
    EXPECT_EQ(system.GetProfile().cardPackRecords.size(), 3u);
    system.RemoveCardPack(*a);
    EXPECT_EQ(system.GetProfile().cardPackRecords[0], b);

    for (const char* item : {"a", "b", "c"}) system.RecordShopPurchase(item);
    now = 2000;
    // Buying an item again raises its count, renews its time and moves its record to the end: a,
    // b, c becomes a, c, b, and removing a leaves c, b.
    system.RecordShopPurchase("b");
    system.RemoveShopPurchase("a");
    const auto& purchases = system.GetProfile().shopPurchaseRecords;
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0]->itemID, "c");
    EXPECT_EQ(purchases[1]->purchaseCount, 2);
    EXPECT_EQ(purchases[1]->lastPurchaseTime, 2000);
}

TEST_F(PlayerDataSystemTest, DecksChaptersAndCounters) {
    system.Init();
    auto deck = system.AddDeck("First", 1, {"SwordMan_1"});
    EXPECT_TRUE(system.RenameDeck(1, "Main"));
    EXPECT_FALSE(system.RenameDeck(9, "x"));
    // A copy is edited, so the profile sees nothing until SaveDeckRoles. That call updates the
    // existing record in place, which is why the older pointer shows two roles.
    DeckRecord edit = *deck;
    edit.AddRole("Archer_1");
    EXPECT_TRUE(system.SaveDeckRoles(edit));
    EXPECT_EQ(deck->ids.size(), 2u);
    system.SetDeckId(3, 5);  // outside the list: refused
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no deck at index 5"));
    system.SetChapterState("Chapter_2", 4);
    // A chapter without a row is ignored; the list neither grows nor changes.
    system.SetChapterState("Chapter_9", 4);
    EXPECT_EQ(system.GetProfile().chapterStates, (std::vector<std::int32_t>{0, 4, 0}));
    system.FrameUpdate();
    // The count is already 0, so setting it again leaves nothing to save.
    system.SetLobbyAdWatchCount(0);
    EXPECT_FALSE(system.IsDirty());
    system.MarkBugGiftUsed();
    EXPECT_TRUE(system.IsBugGiftUsed());
    system.FrameUpdate();
    EXPECT_EQ(OnDisk().deckData->at(0).name, "Main");
    EXPECT_TRUE(OnDisk().isGiftUsedForBug_1_37);
}

TEST_F(PlayerDataSystemTest, RestoreAndRevert) {
    system.Init();
    system.FrameUpdate();
    cloud.uploads.clear();
    PlayerData other;
    other.gem = 777;
    other.level = 2;
    const std::string cloudText = saves.ToSaveText(other);
    EventCount events;
    // Text that cannot be decoded is refused before anything is replaced, so there is nothing to
    // revert to.
    EXPECT_FALSE(system.RestoreFromCloudText("not a save"));
    EXPECT_FALSE(system.HasDataBeforeRestore());
    system.AddGems(1);  // not saved yet, but kept for the revert
    ASSERT_TRUE(system.RestoreFromCloudText(cloudText));
    EXPECT_EQ(system.GetProfile().gem, 777);
    EXPECT_TRUE(system.HasDataBeforeRestore());
    system.FrameUpdate();
    EXPECT_TRUE(cloud.uploads.empty());
    EXPECT_EQ(OnDisk().gem, 777);
    system.RevertRestore();
    // The kept copy comes from memory, not from the last save: 100 on disk plus the unsaved 1.
    EXPECT_EQ(system.GetProfile().gem, 101);
    EXPECT_FALSE(system.HasDataBeforeRestore());
    // The kept copy is used up by the first revert, so this one changes nothing and raises no
    // event.
    system.RevertRestore();
    system.FrameUpdate();
    EXPECT_TRUE(cloud.uploads.empty());
    EXPECT_EQ(OnDisk().gem, 101);
    // One gems change, two restores, and each apply tops up the one role without the starting flag.
    EXPECT_EQ(events.total, 5);
    EXPECT_EQ(events.roleIds, (std::vector<std::string>{"Mage", "Mage"}));
    // Neither the restore nor the revert was uploaded; the next ordinary change takes the backup
    // up again.
    system.AddGems(1);
    system.FrameUpdate();
    EXPECT_EQ(cloud.uploads.size(), 1u);
}

TEST_F(PlayerDataSystemTest, FailedSaveKeepsTheChangeForALaterTry) {
    test::HeadlessEngine running;  // the real clock the tries are paced by
    system.Init();
    system.FrameUpdate();
    system.AddGems(5);
    const auto temp = engine::AtomicFile::TempPathFor(saves.PathOf<PlayerData>());
    // A folder at the temporary file's path makes the write fail before the real save is touched,
    // so the disk still holds 100.
    std::filesystem::create_directories(temp);
    system.FrameUpdate();
    // No time has passed since the failed try, so none is due yet and the log keeps a single
    // error.
    system.FrameUpdate();
    EXPECT_TRUE(system.IsDirty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(OnDisk().gem, 100);
    std::filesystem::remove(temp);
    running.AdvanceSeconds(PlayerDataSystem::SaveRetrySeconds);
    system.FrameUpdate();
    EXPECT_FALSE(system.IsDirty());
    EXPECT_EQ(OnDisk().gem, 105);
}

// The player's record as decoded: each number held to what the game can use, the rest of the record kept.
TEST_F(PlayerDataSystemTest, EachStoredNumberIsHeldToItsRangeWhenRead) {
    struct Case {
        // Names the case in failure messages, and by its prefix also decides whether the gems are
        // checked below.
        const char* field;
        std::function<void(PlayerData&)> store;
        std::function<std::int64_t(const PlayerData&)> read;
        std::int64_t kept;
    };
    const std::int64_t lastTick = DateTime::MaxTicks;
    // Where a reader returns one number for several values, they are packed as digits: chapter
    // states 6, 99, -1 become 6, 0, 0 and read as 600, so a state out of range is reset, not held
    // to the top. Talent levels 99 and -4 become 5 and 0 and read as 50. The level of 10^9 ends at
    // 3, the last row of PlayerExpCfg.
    const std::vector<Case> cases = {
        {"gem -5", [](PlayerData& d) { d.gem = -5; }, [](const PlayerData& d) { return d.gem; }, 0},
        {"gem max", [](PlayerData& d) { d.gem = INT32_MAX; }, [](const PlayerData& d) { return d.gem; }, INT32_MAX},
        {"exp min", [](PlayerData& d) { d.exp = INT32_MIN; }, [](const PlayerData& d) { return d.exp; }, 0},
        {"level 10^9", [](PlayerData& d) { d.level = 1'000'000'000; }, [](const PlayerData& d) { return d.level; }, 3},
        {"chapterProgress", [](PlayerData& d) { d.chapterProgress = -1; },
         [](const PlayerData& d) { return d.chapterProgress; }, 0},
        {"WatchLobbyADTimes", [](PlayerData& d) { d.WatchLobbyADTimes = INT32_MIN; },
         [](const PlayerData& d) { return d.WatchLobbyADTimes; }, 0},
        {"endlessMaxLevel", [](PlayerData& d) { d.endlessMaxLevel = INT32_MAX; },
         [](const PlayerData& d) { return d.endlessMaxLevel; }, BaseGameData::MaxEndlessLevel},
        {"lastWatchLobbyADDay -2^63", [](PlayerData& d) { d.lastWatchLobbyADDay = INT64_MIN; },
         [](const PlayerData& d) { return d.lastWatchLobbyADDay; }, 0},
        {"lastWatchLobbyADDay 2^63-1", [](PlayerData& d) { d.lastWatchLobbyADDay = INT64_MAX; },
         [](const PlayerData& d) { return d.lastWatchLobbyADDay; }, lastTick},
        {"chapter state 99", [](PlayerData& d) { d.chapterStates = std::vector<std::int32_t>{6, 99, -1}; },
         [](const PlayerData& d) { return (*d.chapterStates)[0] * 100 + (*d.chapterStates)[1] * 10 + (*d.chapterStates)[2]; },
         600},
        // The upgrades end a role one above maxLevel (10 here)...
        {"role level", [](PlayerData& d) { d.roleLevelData = std::vector<RoleLevelData>{{"Mage", INT32_MAX, 2}}; },
         [](const PlayerData& d) { return (*d.roleLevelData)[0].level; }, 11},
        {"role level at its top", [](PlayerData& d) { d.roleLevelData = std::vector<RoleLevelData>{{"Mage", 11, 2}}; },
         [](const PlayerData& d) { return (*d.roleLevelData)[0].level; }, 11},
        {"role count", [](PlayerData& d) { d.roleLevelData = std::vector<RoleLevelData>{{"Mage", 2, -9}}; },
         [](const PlayerData& d) { return (*d.roleLevelData)[0].count; }, 0},
        {"talent level", [](PlayerData& d) { d.talentData = std::vector<TalentData>{{"T_A", 99, true}, {"T_B", -4, true}}; },
         [](const PlayerData& d) { return (*d.talentData)[0].level * 10 + (*d.talentData)[1].level; }, 50},
        {"purchase time", [](PlayerData& d) { d.shopPurchaseData = std::vector<ShopPurchaseData>{{"S", INT64_MIN, 2}}; },
         [](const PlayerData& d) { return (*d.shopPurchaseData)[0].lastPurchaseTime; }, 0},
        {"purchase count", [](PlayerData& d) { d.shopPurchaseData = std::vector<ShopPurchaseData>{{"S", 5, -3}}; },
         [](const PlayerData& d) { return std::int64_t{(*d.shopPurchaseData)[0].purchaseCount}; }, 0},
    };
    for (const Case& c : cases) {
        PlayerData stored;
        stored.gem = 7;
        c.store(stored);
        WriteRecord(stored);
        PlayerDataSystem read{&saves};
        read.SetCloudBackup(&cloud);
        read.Init();
        read.FrameUpdate();
        const PlayerData onDisk = OnDisk();
        EXPECT_EQ(c.read(onDisk), c.kept) << c.field;
        // The two gem cases overwrite the 7 themselves, so only the others can use it as a sign
        // that the rest survived.
        if (std::string(c.field).rfind("gem", 0) != 0) {
            EXPECT_EQ(onDisk.gem, 7) << c.field << ": the rest is kept";
        }
    }
}

// Fewer level rows than a role's maxLevel: the upgrades stop at the last row, and so does the held level.
TEST_F(PlayerDataSystemTest, ARoleIsHeldToOneAboveTheLastLevelItsUpgradesAreSoldFrom) {
    tables.Set("RoleLevelCfg", "1|1|1\n2|1|1\n3|1|1\n4|1|1\n5|1|1\n6|1|1\n7|1|1\n8|1|1");
    tables.Set("RoleUpgradeCfg", "SwordMan|1|1|10||1\nArcher|1|1|5||2\nMage|2|0|10||3");
    PlayerData stored;
    // The top is the smaller of maxLevel and the row count, plus one: min(10, 8) + 1 = 9 for
    // SwordMan and Mage, min(5, 8) + 1 = 6 for Archer. The first two are stored exactly at their
    // top and must stay; Mage is one above and is cut.
    stored.roleLevelData = std::vector<RoleLevelData>{{"SwordMan", 9, 0}, {"Archer", 6, 0}, {"Mage", 10, 0}};
    WriteRecord(stored);
    system.Init();
    system.FrameUpdate();
    const std::vector<RoleLevelData> roles = *OnDisk().roleLevelData;
    ASSERT_EQ(roles.size(), 3u);
    EXPECT_EQ(roles[0].level, 9) << "8 rows: the last upgrade is sold from 8";
    EXPECT_EQ(roles[1].level, 6) << "maxLevel 5: the last upgrade is sold from 5";
    EXPECT_EQ(roles[2].level, 9) << "past the rows' top";
}

// The lobby ad's day stored at the calendar's ends: the start works out its date without overflow.
TEST_F(PlayerDataSystemTest, AnAdDayAtTheEndsOfTheTicksIsADayOfTheCalendar) {
    // Negative ticks are held to 0 and the largest value to the last tick, so the dates fall
    // within years 1 to 9999.
    for (const std::int64_t ticks : {INT64_MIN, INT64_MIN + 1, std::int64_t{-1}, INT64_MAX}) {
        PlayerData stored;
        stored.lastWatchLobbyADDay = ticks;
        WriteRecord(stored);
        PlayerDataSystem read{&saves};
        read.Init();
        const DateTime day = DateTime::FromTicks(read.GetProfile().lastWatchLobbyADDay);
        EXPECT_GE(day.Year(), 1) << ticks;
        EXPECT_LE(day.Year(), 9999) << ticks;
        EXPECT_LE(day.Date(), day) << ticks;
    }
}

// A save that cannot be written (here a file stands where the save folder should be) is tried again once a
// second on the real clock, not at every frame; the change is saved once the save can be written.
TEST_F(PlayerDataSystemTest, AFailedSaveIsTriedOnceASecondNotEveryFrame) {
    namespace fs = std::filesystem;
    test::HeadlessEngine running;  // 64 frames a second on its manual clock
    system.Init();
    system.FrameUpdate();
    const fs::path folderOfSaves = saves.SaveDirectory();
    // The good save is moved away rather than deleted, so it can be put back once the failing
    // tries are over.
    fs::rename(folderOfSaves, folder.Path("kept"));
    std::ofstream(folderOfSaves) << "a file where the save folder should be";
    system.AddGems(5);
    engine::Time::SetTimeScale(0.0f);  // a paused battle: real time still goes on
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            running.AdvanceFrames(1);
            system.FrameUpdate();
        }
    };
    // 512 frames hold eight tries, at frames 1, 65, 129 and so on up to 449; the ninth falls due
    // at frame 513.
    play(8 * 64);  // eight seconds: a try at the first frame, then one a second
    EXPECT_TRUE(system.IsDirty());
    fs::remove(folderOfSaves);
    fs::rename(folder.Path("kept"), folderOfSaves);
    // The folder is back, and these 64 frames include the ninth try, which succeeds.
    play(64);
    EXPECT_FALSE(system.IsDirty());
    EXPECT_EQ(OnDisk().gem, 105);
    // Each try meets the folder that cannot be made once: logged at the first, counted after.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "came 7 more times")) << logs.Errors();
    // The scale is set through a static call and could outlast this test. Only EXPECT checks stand
    // between the two calls, so the reset is reached even when one fails.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace quillfen
