// Equipment slots and their property modifiers.
#include "battle/role/EquipmentItem.h"
#include "battle/role/RoleEquipment.h"
#include "config/EquipmentCfg.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

// Gives each test three kinds of item and a role that has been made but not spawned. Sword raises
// Attack by 20 and Critical by 5, Plate raises the maximum Health by 100, and Trinket changes no
// property, which makes it the filler for tests that are only about slots.
class EquipmentTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        AddEquipmentRow(EquipmentRow("Sword", "40|20|45|5||"));
        AddEquipmentRow(EquipmentRow("Plate", "1|100||||"));
        AddEquipmentRow(EquipmentRow("Trinket", "||||||"));
        role = MakeRole();
    }
    // Makes a separate item on each call. Slots tell items apart by object, so two items from the
    // same row are not interchangeable.
    std::shared_ptr<EquipmentItem> Item(const std::string& id) {
        const EquipmentCfg* cfg = ConfigTables::Get<EquipmentCfg>(id);
        EXPECT_NE(cfg, nullptr) << id;
        return std::make_shared<EquipmentItem>(*cfg);
    }
    std::shared_ptr<RoleEntity> role;
};

TEST_F(EquipmentTest, EquipTakesTheLowestFreeUsableSlot) {
    RoleEquipment& slots = role->GetEquipment();
    auto x = Item("Trinket");
    auto y = Item("Trinket");
    int index = 0;
    ASSERT_TRUE(slots.Equip(x, index));
    // Slots 0 and 2 are filled by number to leave a gap at 1. An index of -1 then asks Equip to
    // search, and it writes the slot it found back through the reference.
    index = 2;
    ASSERT_TRUE(slots.Equip(y, index));
    auto z = Item("Trinket");
    index = -1;
    EXPECT_TRUE(slots.Equip(z, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(z->GetWearer(), role);
    index = -1;
    EXPECT_FALSE(slots.Equip(Item("Trinket"), index));
    EXPECT_EQ(index, -1) << "unchanged on refusal";
}

struct SlotCase {
    int usable;
    int index;
    bool ok;
};

TEST_F(EquipmentTest, GivenSlotMustBeUsableAndEmpty) {
    // An index equal to the count is already out of range, as 2 of 2 shows. With 0 usable slots
    // even a search finds nothing. A count of 9 still accepts index 5, the last of the six slots.
    const SlotCase cases[] = {{2, 2, false}, {2, 1, true}, {0, -1, false}, {3, 5, false}, {9, 5, true}};
    for (const SlotCase& c : cases) {
        equipmentSystem->slotCount = c.usable;
        auto fresh = MakeRole();
        int index = c.index;
        EXPECT_EQ(fresh->GetEquipment().Equip(Item("Trinket"), index), c.ok) << c.usable << " " << c.index;
    }
    equipmentSystem->slotCount = 2;
    auto fresh = MakeRole();
    int index = 1;
    ASSERT_TRUE(fresh->GetEquipment().Equip(Item("Trinket"), index));
    EXPECT_FALSE(fresh->GetEquipment().Equip(Item("Trinket"), index)) << "occupied";
}

TEST_F(EquipmentTest, EnemyBoardCellUnlocksAllSix) {
    StandInCell enemyCell(true);
    StandInCell playerCell(false);
    EXPECT_EQ(role->GetEquipment().GetSlotCount(), 3);
    // A cell alone is not enough: on the player's side the count stays at the 3 that applies
    // without a cell.
    role->SetGridCell(&playerCell);
    EXPECT_EQ(role->GetEquipment().GetSlotCount(), 3);
    role->SetGridCell(&enemyCell);
    EXPECT_EQ(role->GetEquipment().GetSlotCount(), 6);
    // The role is a fixture member and outlives the two local cells, so its pointer is cleared
    // before they go.
    role->SetGridCell(nullptr);
}

TEST_F(EquipmentTest, SlotsPastTheUsableCountAreHiddenButStillFound) {
    StandInCell enemyCell(true);
    role->SetGridCell(&enemyCell);
    auto item = Item("Sword");
    int index = 4;
    ASSERT_TRUE(role->GetEquipment().Equip(item, index));
    // Off the enemy cell the count falls from 6 to 3, and slot 4 reads as null just like the empty
    // slot 3. IndexOf and Unequip by item still look past the usable count; otherwise the sword
    // could not be taken off here.
    role->SetGridCell(nullptr);
    EXPECT_EQ(role->GetEquipment().GetEquipmentAt(4), nullptr);
    EXPECT_EQ(role->GetEquipment().GetEquipmentAt(3), nullptr);
    EXPECT_EQ(role->GetEquipment().IndexOf(item), 4);
    EXPECT_TRUE(role->GetEquipment().Unequip(item));
    EXPECT_EQ(item->GetWearer(), nullptr);
}

TEST_F(EquipmentTest, UnequipRefusesWhatIsNotThere) {
    RoleEquipment& slots = role->GetEquipment();
    auto worn = Item("Trinket");
    int index = 0;
    slots.Equip(worn, index);
    // 6 is one past the last slot, -1 means a search only for Equip, and slot 1 is empty. Refusals
    // by item follow: one that is not worn, then a null pointer.
    EXPECT_FALSE(slots.Unequip(6));
    EXPECT_FALSE(slots.Unequip(-1));
    EXPECT_FALSE(slots.Unequip(1));
    EXPECT_FALSE(slots.Unequip(Item("Trinket")));
    EXPECT_FALSE(slots.Unequip(std::shared_ptr<EquipmentItem>()));
    EXPECT_EQ(slots.IndexOf(Item("Trinket")), -1);
    EXPECT_TRUE(slots.Unequip(0));
    EXPECT_FALSE(slots.Unequip(0));
}

TEST_F(EquipmentTest, ModifiersAreAppliedAndRemoved) {
    RoleEquipment& slots = role->GetEquipment();
    auto sword = Item("Sword");
    int index = -1;
    ASSERT_TRUE(slots.Equip(sword, index));
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Attack), 120.0f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Critical), 5.0f);
    ASSERT_TRUE(slots.Unequip(sword));
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Attack), 100.0f);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Critical), 0.0f);

    // Compares the whole set of values, so an item without modifiers must leave no trace in a
    // property that this test does not name.
    const auto before = role->GetProperties().GetValues();
    auto trinket = Item("Trinket");
    index = -1;
    slots.Equip(trinket, index);
    slots.Unequip(trinket);
    EXPECT_EQ(role->GetProperties().GetValues(), before);
}

TEST_F(EquipmentTest, HealthItemRaisesTheMaximumOnly) {
    auto plate = Item("Plate");
    int index = -1;
    // Maximum and current health are kept apart: the item lifts the maximum from 1000 to 1100 and
    // fills nothing. The refresh must not add the 100 a second time, which would read 1200, and
    // only ResetForBattle fills the pool.
    role->GetEquipment().Equip(plate, index);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Health), 1100.0f);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1000.0f);
    role->RefreshProperties();
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Health), 1100.0f) << "counted once after the rebuild";
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1000.0f) << "the refresh leaves the pool unfilled";
    role->ResetForBattle();
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1100.0f);
}

}  // namespace
}  // namespace quillfen::test
