/*
 * Checks the copying between the stored PlayerData and the live PlayerProfile in both directions,
 * and the role list of a deck. ReadFrom builds new shared records from the stored arrays; WriteTo
 * puts the profile's values into an existing PlayerData and leaves the fields it does not mirror
 * as they were.
 */
#include <gtest/gtest.h>

#include "meta/player/PlayerProfile.h"

namespace quillfen {
namespace {

PlayerData Saved() {
    PlayerData data;
    data.dataVersion = 4;
    data.endlessMaxLevel = 22;
    data.gem = 9;
    data.level = 3;
    data.exp = 120;
    data.talentPoint = 2;
    data.chapterProgress = 1;
    data.endlessLastDeckID = 5;
    data.exploreLastDeckID = 6;
    data.chapterStates = std::vector<std::int32_t>{6, 1};
    // B stands before A so that a copy which sorted the roles would be noticed.
    data.roleLevelData = std::vector<RoleLevelData>{{"B", 2, 3}, {"A", 1, 0}};
    CardPackData pack;
    pack.uid = 77;
    pack.cardPackID = "CardPack_Middle";
    pack.packItems = std::vector<std::string>{"A"};
    data.cardPackData = std::vector<CardPackData>{pack};
    data.shopPurchaseData = std::vector<ShopPurchaseData>{{"Gift", 5, 1}};
    data.talentData = std::vector<TalentData>{{"T", 1, true}};
    data.deckData = std::vector<DeckData>{{"Deck", 2, std::vector<std::string>{"A_1"}}};
    data.lastWatchLobbyADDay = 123;
    data.WatchLobbyADTimes = 4;
    data.isGiftUsedForBug_1_37 = true;
    return data;
}

TEST(PlayerProfileTest, NewProfileIsLevelOneWithNothing) {
    const PlayerProfile profile;
    EXPECT_EQ(profile.level, 1);
    EXPECT_EQ(profile.gem, 0);
    // No list at all, which is a different state from an empty one.
    EXPECT_FALSE(profile.chapterStates.has_value());
    EXPECT_TRUE(profile.roleLevelRecords.empty() && profile.deckRecords.empty());
}

TEST(PlayerProfileTest, ReadThenWriteKeepsEveryValueAndTheUnmirroredFields) {
    const PlayerData saved = Saved();
    PlayerProfile profile;
    profile.ReadFrom(saved);
    EXPECT_EQ(profile.roleLevelRecords.at(0)->roleID, "B");
    EXPECT_EQ(profile.cardPackRecords.at(0)->uid, 77);
    // Starts from the full record because the unmirrored fields can only come from the target. Two
    // mirrored ones are then spoiled, and the write must bring them back.
    PlayerData target = saved;
    target.gem = 0;
    target.roleLevelData->clear();
    profile.WriteTo(target);
    EXPECT_EQ(target, saved);
}

TEST(PlayerProfileTest, WriteResizesTheChapterArrayToTheProfile) {
    PlayerProfile profile;
    profile.ReadFrom(Saved());
    // Covers targets that are shorter, equal and longer; the filler 9 would show up wherever an
    // old entry was left.
    for (std::size_t length : {0u, 1u, 2u, 5u}) {
        PlayerData target;
        target.chapterStates = std::vector<std::int32_t>(length, 9);
        profile.WriteTo(target);
        EXPECT_EQ(target.chapterStates, (std::vector<std::int32_t>{6, 1})) << length;
    }
}

TEST(PlayerProfileTest, SecondReadPutsNewRecordsInPlace) {
    PlayerProfile profile;
    profile.ReadFrom(Saved());
    // Holding the old record keeps its address in use, so the comparison below cannot pass or fail
    // by reuse of memory. Code that keeps such a pointer across a read is left with a detached
    // record.
    const auto held = profile.roleLevelRecords.at(0);
    profile.ReadFrom(Saved());
    EXPECT_NE(profile.roleLevelRecords.at(0), held);
    held->count = 99;
    EXPECT_EQ(profile.roleLevelRecords.at(0)->count, 3);
}

TEST(PlayerProfileTest, RecordsMissingTheirArraysReadAsEmpty) {
    PlayerData data = Saved();
    data.deckData->at(0).ids.reset();
    data.cardPackData->at(0).packItems.reset();
    PlayerProfile profile;
    profile.ReadFrom(data);
    EXPECT_TRUE(profile.deckRecords.at(0)->ids.empty());
    // A missing array is written back as a present, empty one.
    EXPECT_EQ(profile.deckRecords.at(0)->ToData().ids, std::vector<std::string>{});
    EXPECT_EQ(profile.cardPackRecords.at(0)->ToData().packItems, std::vector<std::string>{});
}

TEST(DeckRecordTest, AddAndRemoveRoles) {
    DeckRecord deck;
    EXPECT_TRUE(deck.AddRole("A_1"));
    EXPECT_EQ(deck.ids, std::vector<std::string>{"A_1"});
    EXPECT_FALSE(deck.AddRole("A_1"));
    EXPECT_TRUE(deck.AddRole("a_1"));  // letter case makes another id
    EXPECT_FALSE(deck.RemoveRole("B_1"));
    // Assigned directly, since AddRole refuses a duplicate. RemoveRole takes out one entry, the
    // last match: removing the first would leave B_1, A_1, C_1.
    deck.ids = {"A_1", "B_1", "A_1", "C_1"};
    EXPECT_TRUE(deck.RemoveRole("A_1"));
    EXPECT_EQ(deck.ids, (std::vector<std::string>{"A_1", "B_1", "C_1"}));
}

}  // namespace
}  // namespace quillfen
