/*
 * Checks how equipment moves between the bag and the roles that wear it, on the shared run
 * fixture. Items enter through the bag or are equipped directly; on either path two equal items
 * merge into their upgrade when its row exists. The cases follow the result through bag order,
 * worn slots, the item's wearer and the recorded events. Later cases cover collecting items from
 * several roles onto one, buying slots, and the save record. A run starts with two usable slots
 * per player role and can reach six, which decides whether many of the equips below fit.
 */
#include <gtest/gtest.h>

#include "run/equipment/EquipmentEventKeys.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/RunShopFixture.h"

namespace quillfen::test {
namespace {

using Keys = EquipmentEventKeys;

class EquipmentSystemTest : public RunShopFixture {
protected:
    // SlotChanged carries more than one value, so its key has a different type from the int keys
    // and cannot join their list. Its second value is the slot index.
    EquipmentSystemTest() {
        events.Add(Keys::SlotChanged);
        for (const EventKey<int>& key : {Keys::BagInserted, Keys::BagRemoved, Keys::SlotUnlocked}) events.Add(key);
    }
    EventLog events;
};

TEST_F(EquipmentSystemTest, BagKeepsRankOrderNewestFirstAndReportsInsertions) {
    equipment->AddToBag("Ring");    // 5
    equipment->AddToBag("Shield");  // 3
    equipment->AddToBag("Ring");    // 5, cannot merge: goes first
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Ring", "Ring", "Shield"}));
    // The reported value is the index where the item landed: the first Ring at 0, the Shield
    // behind it at 1, the second Ring in front at 0.
    EXPECT_EQ(events.Of(Keys::BagInserted).Values(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(events.Count(Keys::BagRemoved), 0);
}

TEST_F(EquipmentSystemTest, TwinInBagMergesIntoUpgradeAndChains) {
    equipment->AddToBag("Shield");
    equipment->AddToBag("Sword2");
    // Cleared so that the counts below cover just the two Swords added next, not the setup.
    events.Clear();
    sounds.clear();
    equipment->AddToBag("Sword");
    equipment->AddToBag("Sword");  // Sword + Sword -> Sword2, + Sword2 -> Sword3
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword3", "Shield"}));
    // One removal for the waiting Sword and one for the waiting Sword2. The Shield is untouched
    // and sorts behind the higher-ranked Sword3.
    EXPECT_EQ(events.Count(Keys::BagRemoved), 2);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Battle_LevelUp"), sounds.end());
}

TEST_F(EquipmentSystemTest, UnknownIdsAndUpgradesAreRefusedWithoutLosingItems) {
    LogCapture logs;
    EXPECT_FALSE(equipment->AddToBag("NoSuchItem"));
    equipment->AddToBag("Cursed");
    equipment->AddToBag("Cursed");  // its upgrade names no row: both stay
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Cursed", "Cursed"}));
    EXPECT_FALSE(equipment->RemoveFromBagAt(-1));
    // With two items in the bag, index 2 is the first one past the end.
    EXPECT_FALSE(equipment->RemoveFromBagAt(2));
    EXPECT_EQ(events.Count(Keys::BagRemoved), 0);
}

TEST_F(EquipmentSystemTest, EquipSetsTheWearerAndUnequipClearsIt) {
    auto role = Bench(0, "Knight_1");
    auto sword = Item("Sword");
    // Slot -1 asks for the first free slot, here 0; the Shield equipped the same way afterwards
    // gets slot 1.
    ASSERT_TRUE(equipment->Equip(role, sword, -1));
    EXPECT_EQ(sword->GetWearer(), role);
    EXPECT_EQ(events.Of(Keys::SlotChanged).Values<1>(), (std::vector<int>{0}));

    auto shield = Item("Shield");
    ASSERT_TRUE(equipment->Equip(role, shield, -1));
    events.Clear();
    // UnequipItem only takes the item off the role. The Shield does not reach the bag, which is
    // why the bag holds the Sword alone at the end.
    EXPECT_TRUE(equipment->UnequipItem(role, shield));
    EXPECT_EQ(events.Of(Keys::SlotChanged).Values<1>(), (std::vector<int>{1}));  // the slot it was in
    EXPECT_TRUE(equipment->UnequipSlotToBag(role, 0));
    EXPECT_EQ(sword->GetWearer(), nullptr);
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword"}));
}

// One refused Equip call. With occupyFirst the role's two usable slots are filled beforehand, and
// log is the text that the refusal must write. A taken slot has its own message, while a slot out
// of range and a full role share the one about no free slot.
struct EquipRefusal {
    const char* name;
    int slot;
    bool occupyFirst;
    const char* log;
};

class EquipRefusalTest : public EquipmentSystemTest, public ::testing::WithParamInterface<EquipRefusal> {};

TEST_P(EquipRefusalTest, RefusesAndChangesNothing) {
    const EquipRefusal& c = GetParam();
    auto role = Bench(0, "Knight_1");
    if (c.occupyFirst) {
        // Shield and Ring are used because neither is a twin of the incoming Sword. A twin would
        // merge and make the equip succeed even on a full role.
        ASSERT_TRUE(equipment->Equip(role, Item("Shield"), 0));
        ASSERT_TRUE(equipment->Equip(role, Item("Ring"), 1));
    }
    const auto before = Worn(role);
    LogCapture logs;
    EXPECT_FALSE(equipment->Equip(role, Item("Sword"), c.slot));
    EXPECT_TRUE(logs.ContainsAny(c.log)) << c.name;
    EXPECT_EQ(Worn(role), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, EquipRefusalTest,
                         ::testing::Values(EquipRefusal{"occupied", 0, true, "装备位置被占用"},
                                           EquipRefusal{"beyond usable", 3, false, "没有空装备位"},
                                           EquipRefusal{"all taken", -1, true, "没有空装备位"},
                                           EquipRefusal{"past six", 9, false, "没有空装备位"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameterized test names, so the spaces have to go.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(EquipmentSystemTest, TwinOnRoleMergesIntoFirstFreeSlot) {
    auto role = Bench(0, "Knight_1");
    ASSERT_TRUE(equipment->Equip(role, Item("Shield"), -1));
    ASSERT_TRUE(equipment->Equip(role, Item("Sword"), -1));
    auto incoming = Item("Sword");
    // Both usable slots are taken, yet this succeeds: the worn Sword gives up slot 1 and the
    // merged Sword2 takes it. The incoming item is used up by the merge, so it never gets a
    // wearer.
    EXPECT_TRUE(equipment->Equip(role, incoming, -1));
    EXPECT_EQ(Worn(role), (std::vector<std::string>{"Shield", "Sword2", "", "", "", ""}));
    EXPECT_EQ(incoming->GetWearer(), nullptr);
}

TEST_F(EquipmentSystemTest, EquipFromBagRemovesTheItemAlsoWhenItMerges) {
    auto role = Bench(0, "Knight_1");
    ASSERT_TRUE(equipment->Equip(role, Item("Sword"), -1));
    equipment->AddToBag("Sword");
    // A copy of the shared pointer keeps the item alive after the bag has dropped its own entry.
    auto fromBag = equipment->GetBag().front();
    EXPECT_TRUE(equipment->EquipFromBag(role, fromBag, -1));
    EXPECT_TRUE(equipment->GetBag().empty());
    EXPECT_EQ(Worn(role)[0], "Sword2");

    LogCapture logs;
    EXPECT_FALSE(equipment->EquipFromBag(role, Item("Shield"), -1));
    EXPECT_TRUE(logs.ContainsAny("背包中不存在此装备!"));
}

TEST_F(EquipmentSystemTest, FailedEquipFromBagKeepsTheItem) {
    auto role = Bench(0, "Knight_1");
    ASSERT_TRUE(equipment->Equip(role, Item("Shield"), -1));
    ASSERT_TRUE(equipment->Equip(role, Item("Ring"), -1));
    equipment->AddToBag("Sword");
    // The role is full and wears no Sword to merge with, so the equip fails. The item may leave
    // the bag only after a successful equip, otherwise it would be lost here.
    EXPECT_FALSE(equipment->EquipFromBag(role, equipment->GetBag().front(), -1));
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword"}));
}

TEST_F(EquipmentSystemTest, UnequipOfNothingIsRefusedWithoutEvents) {
    auto role = Bench(0, "Knight_1");
    // These calls cover an empty slot, an index past the sixth slot, an item the role does not
    // wear, and an empty slot sent to the bag.
    EXPECT_FALSE(equipment->UnequipSlot(role, 0));
    EXPECT_FALSE(equipment->UnequipSlot(role, 7));
    EXPECT_FALSE(equipment->UnequipItem(role, Item("Sword")));
    EXPECT_FALSE(equipment->UnequipSlotToBag(role, 1));
    EXPECT_EQ(events.Count(Keys::SlotChanged), 0);
}

TEST_F(EquipmentSystemTest, UnequipAllSendsEveryItemToTheBag) {
    auto role = Bench(0, "Knight_1");
    ASSERT_TRUE(equipment->Equip(role, Item("Shield"), -1));
    ASSERT_TRUE(equipment->Equip(role, Item("Sword"), -1));
    equipment->UnequipAll(role);
    EXPECT_EQ(Worn(role), std::vector<std::string>(6, ""));
    // The bag sorts by rank, so the Sword (5) precedes the Shield (3) although the Shield sat in
    // the lower slot.
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Sword", "Shield"}));
}

TEST_F(EquipmentSystemTest, ManualUpgradePrefersTheBagTwin) {
    auto role = Bench(0, "Knight_1");
    equipment->Restore(Data());
    Stats().SetGold(100);
    equipment->UnlockSlot();  // 3 slots
    auto first = Item("Sword");
    ASSERT_TRUE(equipment->Equip(role, Item("Shield"), -1));
    ASSERT_TRUE(equipment->Equip(role, first, -1));
    // A second Sword on the role would merge at once: put it in place by hand.
    int slot = 2;
    // Goes straight to the role's own equipment, past the system and its merging, so that two
    // Swords can sit side by side in slots 1 and 2.
    ASSERT_TRUE(role->GetEquipment().Equip(Item("Sword"), slot));
    equipment->AddToBag("Sword");

    EXPECT_FALSE(equipment->CanMerge(equipment->GetBag().front()));  // nobody wears it
    EXPECT_TRUE(equipment->CanMerge(first));
    // CanMerge is a query: the twin it found must still be in the bag.
    EXPECT_EQ(BagIds().size(), 1u);  // the test changed nothing

    // Two partners are available, the bag's Sword and the one in slot 2. The bag's is used up, the
    // result stays in slot 1, and the worn one is left alone.
    EXPECT_TRUE(equipment->CollectMergePartners(first, false));
    EXPECT_TRUE(equipment->GetBag().empty());
    EXPECT_EQ(Worn(role), (std::vector<std::string>{"Shield", "Sword2", "Sword", "", "", ""}));
}

TEST_F(EquipmentSystemTest, ManualUpgradeWithoutPartnerOrUpgradeIsRefused) {
    auto role = Bench(0, "Knight_1");
    auto shield = Item("Shield");
    ASSERT_TRUE(equipment->Equip(role, shield, -1));
    equipment->AddToBag("Shield");
    // The two refusals differ in cause: the Shield has a twin in the bag but no upgrade, while the
    // Sword below has an upgrade but no twin.
    EXPECT_FALSE(equipment->CanMerge(shield));  // blank upgrade
    auto sword = Item("Sword");
    ASSERT_TRUE(equipment->Equip(role, sword, -1));
    EXPECT_FALSE(equipment->CollectMergePartners(sword, false));
    EXPECT_EQ(Worn(role)[1], "Sword");
}

TEST_F(EquipmentSystemTest, WornItemsMoveToTheTargetHighestRankFirst) {
    Stats().SetGold(100);
    std::vector<std::shared_ptr<RoleEntity>> sources;
    const std::pair<const char*, const char*> worn[] = {{"Shield", "Ring"}, {"Sword", "Shield"}, {"Ring", "Cursed"}};
    // The two unlocks cost 10 + 20 of the 100 gold. They matter for the target, which could
    // otherwise hold only two of the six collected items.
    equipment->UnlockSlot();
    equipment->UnlockSlot();  // 4 slots while the sources are dressed
    for (int i = 0; i < 3; ++i) {
        auto source = Bench(i, "Mage_1");
        ASSERT_TRUE(equipment->Equip(source, Item(worn[i].first), -1));
        ASSERT_TRUE(equipment->Equip(source, Item(worn[i].second), -1));
        sources.push_back(source);
    }
    auto target = Bench(3, "Mage_2");
    equipment->CollectWornItems(target, sources);
    // Four slots: Sword and the two Rings (rank 5) and a Shield (3) fit; Shield and Cursed go to the bag.
    auto ids = Worn(target);
    // The order among items of equal rank is not part of the rule, so the four filled slots are
    // sorted before comparing. The two locked slots stay blank at the end.
    std::sort(ids.begin(), ids.begin() + 4);
    EXPECT_EQ(ids, (std::vector<std::string>{"Ring", "Ring", "Shield", "Sword", "", ""}));
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Shield", "Cursed"}));
    // Items that did not fit must forget their former wearer, as CanMerge relies on it to tell
    // worn items from bag items.
    for (const auto& item : equipment->GetBag()) EXPECT_EQ(item->GetWearer(), nullptr);
}

TEST_F(EquipmentSystemTest, EqualWornItemsMergeOnTheTarget) {
    std::vector<std::shared_ptr<RoleEntity>> sources;
    for (int i = 0; i < 3; ++i) {
        auto source = Bench(i, "Mage_1");
        ASSERT_TRUE(equipment->Equip(source, Item("Sword"), -1));
        sources.push_back(source);
    }
    auto target = Bench(3, "Mage_2");
    equipment->CollectWornItems(target, sources);
    // The first two Swords merge into a Sword2 in slot 0. The third finds no equal item any more
    // and takes slot 1.
    EXPECT_EQ(Worn(target), (std::vector<std::string>{"Sword2", "Sword", "", "", "", ""}));
}

TEST_F(EquipmentSystemTest, UnlockSlotPricesAndCap) {
    SetCoins(100);
    // Each unlock costs 10 more than the last, so the four together use up exactly 100 coins and
    // open the slots with indexes 2 to 5.
    const int expected[] = {10, 20, 30, 40};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(equipment->GetExtraSlotCost(), expected[i]);
        equipment->UnlockSlot();
    }
    EXPECT_EQ(equipment->GetSlotCount(), 6);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(events.Of(Keys::SlotUnlocked).Values(), (std::vector<int>{2, 3, 4, 5}));
    LogCapture logs;
    SetCoins(100);
    // At the cap the call must stop before paying, even though the coins are there.
    equipment->UnlockSlot();
    EXPECT_TRUE(logs.ContainsAny("槽位已全部解锁"));
    EXPECT_EQ(Coins(), 100);
}

TEST_F(EquipmentSystemTest, UnlockSlotWithoutCoinsOnlyTips) {
    // One coin short of the first price of 10.
    SetCoins(9);
    equipment->UnlockSlot();
    EXPECT_EQ(equipment->GetSlotCount(), 2);
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(tips, (std::vector<std::string>{"T(UI_NoGold)"}));
    EXPECT_EQ(events.Count(Keys::SlotUnlocked), 0);
}

TEST_F(EquipmentSystemTest, SaveAndLoadKeepBagOrderSlotsAndWornItems) {
    SetCoins(100);
    equipment->UnlockSlot();
    auto fielded = Field(2, "Knight_1");
    auto benched = Bench(5, "Mage_1");
    ASSERT_TRUE(equipment->Equip(fielded, Item("Sword"), -1));
    ASSERT_TRUE(equipment->Equip(fielded, Item("Shield"), -1));
    ASSERT_TRUE(equipment->Equip(benched, Item("Ring"), -1));
    equipment->Save(Data());
    // The record holds the total of usable slots, not the number bought: 2 + 1 = 3.
    EXPECT_EQ(Data().UnlockedSlot, 3);
    ASSERT_TRUE(Data().PlayerRoleEquipments);
    // The outer index is the cell and the inner list holds only the worn ids, without blanks for
    // free slots. An empty cell keeps an empty list so that later cells stay at their index.
    EXPECT_EQ((*Data().PlayerRoleEquipments)[2], (std::vector<std::string>{"Sword", "Shield"}));
    EXPECT_TRUE((*Data().PlayerRoleEquipments)[0].empty());
    EXPECT_EQ((*Data().KeepRoleEquipments)[5], (std::vector<std::string>{"Ring"}));

    // A stored bag is taken in its stored order, even unsorted, and unknown ids are skipped.
    Data().BackpackEquipments = std::vector<std::string>{"Shield", "Gone", "Sword", "Sword"};
    // The roles are stripped directly, without the bag, so whatever they wear after Load must come
    // from the record.
    for (const auto& role : {fielded, benched})
        for (int s = 0; s < 3; ++s) role->GetEquipment().Unequip(s);
    equipment->Restore(Data());
    LogCapture logs;
    equipment->Load(Data());
    EXPECT_EQ(equipment->GetSlotCount(), 3);
    // The two Swords stay apart and behind the lower-ranked Shield: loading neither merges nor
    // sorts, unlike AddToBag.
    EXPECT_EQ(BagIds(), (std::vector<std::string>{"Shield", "Sword", "Sword"}));
    EXPECT_EQ(Worn(fielded)[0], "Sword");
    EXPECT_EQ(Worn(fielded)[1], "Shield");
    EXPECT_EQ(Worn(benched)[0], "Ring");
}

TEST_F(EquipmentSystemTest, LoadClampsTheSlotCountAndDropsEntriesOfEmptyCells) {
    // The stored count is held between 2 and 6, so 0 and 1 become 2, 40 becomes 6, and 4 is kept.
    for (const auto& [stored, expected] : std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {4, 4}, {40, 6}}) {
        Data().UnlockedSlot = stored;
        Data().PlayerRoleEquipments = std::vector<std::vector<std::string>>{{"Sword"}};
        Data().KeepRoleEquipments = std::vector<std::vector<std::string>>(12, {"Ring"});
        equipment->Load(Data());
        EXPECT_EQ(equipment->GetSlotCount(), expected) << stored;
        // No role stands on any cell, so the stored Sword and Rings have nobody to wear them. They
        // are dropped rather than moved to the bag.
        EXPECT_TRUE(equipment->GetBag().empty());
    }
}

TEST_F(EquipmentSystemTest, EnemyRolesGetSixSlotsThroughEquipNew) {
    auto enemy = Role("Knight_1");
    // Standing on an enemy cell is what lifts the limit: no slot was unlocked here, and a player
    // role would stop at two.
    enemy->SetGridCell(board->EnemyGridCells()[0]);
    // Ring and Shield have no upgrade, so repeated ones do not merge and six calls really fill six
    // slots.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(equipment->EquipNew(enemy, i % 2 ? "Shield" : "Ring", -1));
    EXPECT_FALSE(equipment->EquipNew(nullptr, "Ring", -1));
    EXPECT_FALSE(equipment->EquipNew(enemy, "NoSuchItem", -1));
}

}  // namespace
}  // namespace quillfen::test
