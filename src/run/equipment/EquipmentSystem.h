// EquipmentSystem: the equipment of the current run: the bag of items nobody
// wears (highest sort rank first), equipping and unequipping roles of either
// side, how many slots every player role may use (2 to 6) and the purchase of
// further slots, the merging of two equal items into their upgrade (in the bag,
// on a role, or by hand from the detail screen), the hand-over of worn items
// from roles that are merged or replaced, and its part of the mode save.
//
// One per battle scene in the battle system container ("EquipmentSystem");
// no ticks. The roles' slots read its slot count (IEquipmentSystem), the board
// hands it the items of removed and merged roles (IBoardEquipment), the round
// set-up equips enemies (IEquipmentActions); rewards, the equipment shop and
// the equipment screens call it directly, the mode controller sets it up and
// saves it. Coins go through the mode controller (IModeCoins). Main thread only;
// events are dispatched synchronously.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run/equipment/IEquipmentBag.h"
#include "battle/board/IBoardEquipment.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/IEquipmentSystem.h"
#include "battle/world/IEquipmentActions.h"
#include "battle/world/IModeSaveSystem.h"
#include "core/GameSystem.h"

namespace quillfen {

class BattleData;
class EquipmentCfg;
class IBoardCell;
class RoleEntity;

class EquipmentSystem : public GameSystem,
                        public IEquipmentSystem,
                        public IBoardEquipment,
                        public IEquipmentActions,
                        public IEquipmentBag,
                        public IModeSaveSystem {
public:
    static constexpr std::string_view ClassName = "EquipmentSystem";
    static constexpr int StartSlots = 2;
    static constexpr int MaxSlots = 6;

    using ItemPtr = std::shared_ptr<EquipmentItem>;
    using RolePtr = std::shared_ptr<RoleEntity>;

    EquipmentSystem();

    // --- mode save: the run record of the mode's save record ---
    // The bag, the slot count and the worn items into the run record.
    void Save(ModeSaveData& data) override;
    // A stored run, after the battle world has put the saved roles back on their cells.
    void Load(ModeSaveData& data) override;
    // A new run: 2 slots, an empty bag.
    void Restore(ModeSaveData& data) override;
    // The same hooks over the run record alone.
    void Restore(BattleData& data);
    void Load(const BattleData& data);
    void Save(BattleData& data);

    // --- bag ---
    const std::vector<ItemPtr>& GetBag() const { return bag; }
    // A new item of the row into the bag (merging when it can); false for an id without a row.
    bool AddToBag(const std::string& equipmentId) override;
    void AddToBag(const ItemPtr& item);
    int IndexInBag(const ItemPtr& item) const;
    bool RemoveFromBagAt(int index);
    bool RemoveFromBag(const ItemPtr& item);

    // --- equip and unequip ---
    bool EquipNew(const RolePtr& role, const std::string& equipmentId, int slot);
    bool EquipNew(RoleEntity& role, const std::string& equipmentId, int slot) override;
    // Slot -1: the first usable free slot. An equal item on the role merges instead.
    bool Equip(const RolePtr& role, const ItemPtr& item, int slot);
    bool EquipFromBag(const RolePtr& role, const ItemPtr& item, int slot);
    // The item is taken off and put nowhere.
    bool UnequipSlot(const RolePtr& role, int slot);
    bool UnequipItem(const RolePtr& role, const ItemPtr& item);
    bool UnequipToBag(const RolePtr& role, const ItemPtr& item);
    bool UnequipSlotToBag(const RolePtr& role, int slot);
    // Every usable slot's item back into the bag, in slot order.
    void UnequipAll(const RolePtr& role) override;
    // The ids worn in slots 0 to GetSlotCount()-1, in slot order; empty for none or no role.
    std::vector<std::string> GetWornIds(const RolePtr& role);

    // --- merging and moving ---
    bool CanMerge(const ItemPtr& item) { return CollectMergePartners(item, true); }
    // The upgrade of a worn item with an equal one (the bag's first, else the wearer's).
    bool CollectMergePartners(const ItemPtr& item, bool onlyTest);
    // Every item the sources wear onto the target, highest rank first; what does not fit into the bag.
    void CollectWornItems(const RolePtr& target, const std::vector<RolePtr>& sources) override;

    // --- slots ---
    int GetSlotCount() const override { return slotCount; }
    int GetExtraSlotCost() const { return slotCount * 10 - 10; }
    // Buys the next slot for every player role.
    void UnlockSlot();

    // Descending by sort rank.
    static bool CompareByRank(const ItemPtr& a, const ItemPtr& b);
    // Same row id.
    static bool AreEqual(const EquipmentItem& a, const EquipmentItem& b);
    // A non-blank upgrade id.
    static bool CanUpgrade(const EquipmentItem& item);

private:
    bool TryMergeOnRole(const RolePtr& role, const ItemPtr& item);
    bool TryMergeInBag(const ItemPtr& item);
    // The row an item of `item` merges into; null (logged) when the table lacks it.
    static const EquipmentCfg* UpgradeRow(const EquipmentItem& item);
    static ItemPtr MakeItem(const std::string& equipmentId);
    void SaveCells(const std::vector<IBoardCell*>& cells, std::vector<std::vector<std::string>>& out);
    void LoadCells(const std::vector<IBoardCell*>& cells, const std::vector<std::vector<std::string>>& entries);

    std::vector<ItemPtr> bag;
    int slotCount = 0;
    std::vector<int> bagPartners;
    std::vector<int> slotPartners;
    std::vector<std::string> idBuffer;
};

}  // namespace quillfen
