/*
 * Moves equipment items between the run's bag and the roles' slots, and turns two equal items into
 * one upgrade wherever they meet. AddToBag and Equip are the two entrances: each tries a merge
 * first and places the item only when none happens, and a merge feeds its upgrade back through the
 * same entrance, so merges can chain. Changes to bag and slots are published as events, except
 * when the bag is reset or loaded as a whole. The slot count set by Restore or Load bounds several
 * of the slot loops, so one of the two has to run before items are handled. Saving stores row ids
 * only, and loading builds fresh items from them.
 */
#include "run/equipment/EquipmentSystem.h"

#include <algorithm>
#include <cctype>

#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardSystem.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/world/BattleData.h"
#include "battle/world/IBoardCell.h"
#include "battle/world/ModeSaveData.h"
#include "config/EquipmentCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/shop/IModeCoins.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "EquipmentSystem";
constexpr float SoundCooldown = 0.2f;

// An empty text counts as blank too, since all_of is true for no characters. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// type_identity_t keeps the arguments out of deduction: the key alone fixes the types, and the
// values convert to them.
template <class... Args>
void Dispatch(const EventKey<Args...>& key, std::type_identity_t<Args>... args) {
    EventCenter::Instance().Publish(key, std::move(args)...);
}
}  // namespace

EquipmentSystem::EquipmentSystem() = default;

// --- rules of equal items ---

bool EquipmentSystem::AreEqual(const EquipmentItem& a, const EquipmentItem& b) {
    return a.GetCfg().id == b.GetCfg().id;
}

bool EquipmentSystem::CanUpgrade(const EquipmentItem& item) {
    return !IsBlank(item.GetCfg().upgradeId);
}

// Equal ranks compare false both ways, which std::sort requires of its comparison. The order among
// equal ranks is not kept by that sort.
bool EquipmentSystem::CompareByRank(const ItemPtr& a, const ItemPtr& b) {
    return b->GetCfg().sortOrder < a->GetCfg().sortOrder;
}

// The merging methods call this before they remove anything, so a missing upgrade row leaves both
// items where they are.
const EquipmentCfg* EquipmentSystem::UpgradeRow(const EquipmentItem& item) {
    const EquipmentCfg* row = ConfigTables::Get<EquipmentCfg>(item.GetCfg().upgradeId);
    if (!row) {
        engine::Log::Error(Channel, "EquipmentCfg not found with id " + item.GetCfg().upgradeId + " (the upgrade of " +
                                        item.GetCfg().id + "); the items are kept apart");
    }
    return row;
}

EquipmentSystem::ItemPtr EquipmentSystem::MakeItem(const std::string& equipmentId) {
    const EquipmentCfg* row = ConfigTables::Get<EquipmentCfg>(equipmentId);
    if (!row) {
        engine::Log::Warning(Channel, "EquipmentCfg not found with id " + equipmentId + "; no item is made");
        return nullptr;
    }
    return std::make_shared<EquipmentItem>(*row);
}

// --- mode save ---

void EquipmentSystem::Save(ModeSaveData& data) {
    if (data.BattleData) Save(*data.BattleData);
}

void EquipmentSystem::Load(ModeSaveData& data) {
    if (data.BattleData) Load(*data.BattleData);
}

void EquipmentSystem::Restore(ModeSaveData& data) {
    if (data.BattleData) Restore(*data.BattleData);
}

// Sends no event. Before the first Restore or Load the slot count is 0, and loops bounded by it
// visit no slot.
void EquipmentSystem::Restore(BattleData& /*data*/) {
    slotCount = StartSlots;
    bag.clear();
}

void EquipmentSystem::Load(const BattleData& data) {
    // A stored count outside 2 to 6 is not one this system ever wrote.
    slotCount = std::clamp(data.UnlockedSlot, StartSlots, MaxSlots);
    // The slot count is set before the worn items go back on, because the roles' slots read it to
    // know how many are usable.
    bag.clear();
    if (data.BackpackEquipments) {
        // The stored order is kept as it is: no merging, no sorting, no events.
        for (const std::string& id : *data.BackpackEquipments) {
            if (ItemPtr item = MakeItem(id)) bag.push_back(std::move(item));
        }
    }
    const BoardSystem* board = GetContext() ? GetContext()->Get<BoardSystem>() : nullptr;
    if (!board) {
        if (data.PlayerRoleEquipments || data.KeepRoleEquipments)
            engine::Log::Error(Channel, "No board system: the worn equipment of the stored run is not put back");
        return;
    }
    if (data.PlayerRoleEquipments) LoadCells(board->GetPlayerCells(), *data.PlayerRoleEquipments);
    if (data.KeepRoleEquipments) LoadCells(board->GetKeepCells(), *data.KeepRoleEquipments);
}

void EquipmentSystem::LoadCells(const std::vector<IBoardCell*>& cells,
                                const std::vector<std::vector<std::string>>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A cell the board lacks or that holds no role drops its entry.
        const RolePtr role = i < cells.size() && cells[i] ? cells[i]->GetRole() : nullptr;
        if (!role) continue;
        // Slot -1 closes gaps: the record holds ids without slot numbers, so items once worn in
        // slots 0 and 3 come back in the first two. Being an ordinary Equip, it also publishes
        // SlotChanged and can merge equal items.
        for (const std::string& id : entries[i]) EquipNew(role, id, -1);
    }
}

void EquipmentSystem::Save(BattleData& data) {
    data.UnlockedSlot = slotCount;
    BattleData::StringArray ids;
    ids.reserve(bag.size());
    for (const ItemPtr& item : bag) ids.push_back(item->GetCfg().id);
    data.BackpackEquipments = std::move(ids);

    const BoardSystem* board = GetContext() ? GetContext()->Get<BoardSystem>() : nullptr;
    std::vector<std::vector<std::string>> player;
    std::vector<std::vector<std::string>> keep;
    if (board) {
        SaveCells(board->GetPlayerCells(), player);
        SaveCells(board->GetKeepCells(), keep);
    } else {
        // The two worn lists are still written, as empty ones, and replace whatever the record
        // held before.
        engine::Log::Error(Channel, "No board system: no worn equipment is saved");
    }
    data.PlayerRoleEquipments = std::move(player);
    data.KeepRoleEquipments = std::move(keep);
}

// Writes one entry per cell, empty for a missing cell or one without a role. LoadCells pairs
// entries and cells by index, so skipping the empty ones would put items on the wrong roles.
void EquipmentSystem::SaveCells(const std::vector<IBoardCell*>& cells, std::vector<std::vector<std::string>>& out) {
    out.assign(cells.size(), {});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]) out[i] = GetWornIds(cells[i]->GetRole());
    }
}

// --- bag ---

bool EquipmentSystem::AddToBag(const std::string& equipmentId) {
    ItemPtr item = MakeItem(equipmentId);
    if (!item) return false;
    AddToBag(item);
    return true;
}

// Keeps the bag in descending rank without sorting it again. A new item goes before the first
// entry of equal or lower rank: rank 5 into 9, 5, 5, 3 lands at index 1, ahead of its equals.
void EquipmentSystem::AddToBag(const ItemPtr& item) {
    if (!item) {
        engine::Log::Warning(Channel, "No item to put into the bag");
        return;
    }
    // After a merge the item itself is not inserted; its upgrade has already taken its place.
    if (TryMergeInBag(item)) return;
    const int rank = item->GetCfg().sortOrder;
    const auto at =
        std::find_if(bag.begin(), bag.end(), [rank](const ItemPtr& e) { return e->GetCfg().sortOrder <= rank; });
    const int index = static_cast<int>(at - bag.begin());
    bag.insert(at, item);
    Dispatch(EquipmentEventKeys::BagInserted, index);
}

// Looks for another object of the same row; the pointer test keeps an item from pairing with
// itself. The upgrade re-enters AddToBag, so a second A beside a stored A and B gives B, then C,
// if A upgrades to B and B to C. Each round removes one bag entry before the next begins, so the
// chain ends. Listeners get a BagRemoved for each partner and one BagInserted for the final item.
bool EquipmentSystem::TryMergeInBag(const ItemPtr& item) {
    if (!CanUpgrade(*item)) return false;
    const auto twin =
        std::find_if(bag.begin(), bag.end(), [&](const ItemPtr& e) { return e != item && AreEqual(*e, *item); });
    if (twin == bag.end()) return false;
    const EquipmentCfg* upgrade = UpgradeRow(*item);
    if (!upgrade) return false;
    RemoveFromBagAt(static_cast<int>(twin - bag.begin()));
    AddToBag(std::make_shared<EquipmentItem>(*upgrade));
    BattleRuntime::PlaySoundWithCooldown("Battle_LevelUp", SoundCooldown);
    return true;
}

int EquipmentSystem::IndexInBag(const ItemPtr& item) const {
    const auto found = std::find(bag.begin(), bag.end(), item);
    // A null item gives -1, which RemoveFromBagAt turns down, so RemoveFromBag needs no check of
    // its own.
    return found == bag.end() || !item ? -1 : static_cast<int>(found - bag.begin());
}

bool EquipmentSystem::RemoveFromBagAt(int index) {
    if (index < 0 || index >= static_cast<int>(bag.size())) return false;
    bag.erase(bag.begin() + index);
    // Published after the erase: the index is where the entry was, and the bag no longer holds it
    // when listeners run.
    Dispatch(EquipmentEventKeys::BagRemoved, index);
    return true;
}

bool EquipmentSystem::RemoveFromBag(const ItemPtr& item) {
    return RemoveFromBagAt(IndexInBag(item));
}

// --- equip and unequip ---

bool EquipmentSystem::EquipNew(const RolePtr& role, const std::string& equipmentId, int slot) {
    if (!role) return false;
    ItemPtr item = MakeItem(equipmentId);
    if (!item) return false;
    return Equip(role, item, slot);
}

bool EquipmentSystem::EquipNew(RoleEntity& role, const std::string& equipmentId, int slot) {
    // shared_from_this needs a role already owned by a shared_ptr; for any other it throws
    // std::bad_weak_ptr.
    return EquipNew(role.shared_from_this(), equipmentId, slot);
}

// True means the item was used up, not that it is worn: after a merge the role wears the upgrade
// instead. The item is not taken from wherever it was, so callers such as EquipFromBag do that
// themselves.
bool EquipmentSystem::Equip(const RolePtr& role, const ItemPtr& item, int slot) {
    if (!role || !item) {
        engine::Log::Warning(Channel, "Equip needs a role and an item");
        return false;
    }
    // Comes before the slot checks, so a role with full slots, or a request for an occupied one,
    // still accepts an item that merges.
    if (TryMergeOnRole(role, item)) return true;
    RoleEquipment& slots = role->GetEquipment();
    if (slot >= 0 && slots.GetEquipmentAt(slot)) {
        engine::Log::Info(Channel, "装备位置被占用");
        return false;
    }
    int used = slot;
    if (!slots.Equip(item, used)) {
        engine::Log::Info(Channel, "没有空装备位");
        return false;
    }
    // Carries the slot in used after the call, since a request of -1 names no slot.
    Dispatch(EquipmentEventKeys::SlotChanged, role, used);
    BattleRuntime::PlaySoundWithCooldown("UI_CommonOpen", SoundCooldown);
    return true;
}

bool EquipmentSystem::TryMergeOnRole(const RolePtr& role, const ItemPtr& item) {
    if (!CanUpgrade(*item)) return false;
    RoleEquipment& slots = role->GetEquipment();
    const int usable = slots.GetSlotCount();
    for (int s = 0; s < usable; ++s) {
        const ItemPtr worn = slots.GetEquipmentAt(s);
        if (!worn || worn == item || !AreEqual(*worn, *item)) continue;
        const EquipmentCfg* upgrade = UpgradeRow(*item);
        if (!upgrade) return false;
        // The worn twin goes first so that its slot is free for the upgrade. The upgrade is
        // equipped with -1, so it may settle in an earlier free slot than s, or merge again with
        // an equal item on the role.
        UnequipSlot(role, s);
        Equip(role, std::make_shared<EquipmentItem>(*upgrade), -1);
        BattleRuntime::PlaySoundWithCooldown("Battle_LevelUp", SoundCooldown);
        return true;
    }
    return false;
}

// The item leaves the bag only after Equip succeeds; a refusal leaves the bag unchanged.
bool EquipmentSystem::EquipFromBag(const RolePtr& role, const ItemPtr& item, int slot) {
    if (IndexInBag(item) < 0) {
        engine::Log::Info(Channel, "背包中不存在此装备!");
        return false;
    }
    if (!Equip(role, item, slot)) return false;
    // Looked up afresh, because Equip publishes events synchronously and the position found
    // earlier may no longer hold.
    RemoveFromBagAt(IndexInBag(item));
    return true;
}

bool EquipmentSystem::UnequipSlot(const RolePtr& role, int slot) {
    if (!role || !role->GetEquipment().Unequip(slot)) return false;
    Dispatch(EquipmentEventKeys::SlotChanged, role, slot);
    return true;
}

bool EquipmentSystem::UnequipItem(const RolePtr& role, const ItemPtr& item) {
    if (!role || !item) return false;
    RoleEquipment& slots = role->GetEquipment();
    const int slot = slots.IndexOf(item);
    // The slot has to be found before the item is taken off, and the event needs it afterwards.
    if (slot < 0 || !slots.Unequip(slot)) return false;
    Dispatch(EquipmentEventKeys::SlotChanged, role, slot);
    return true;
}

bool EquipmentSystem::UnequipToBag(const RolePtr& role, const ItemPtr& item) {
    if (!UnequipItem(role, item)) return false;
    // Reached only when the role really wore the item; otherwise the bag could gain an item that
    // is still elsewhere.
    AddToBag(item);
    return true;
}

bool EquipmentSystem::UnequipSlotToBag(const RolePtr& role, int slot) {
    if (!role) return false;
    // Only an item we can see goes: taking off one we cannot hand to the bag would lose it.
    const ItemPtr item = role->GetEquipment().GetEquipmentAt(slot);
    if (!item || !UnequipSlot(role, slot)) return false;
    AddToBag(item);
    return true;
}

void EquipmentSystem::UnequipAll(const RolePtr& role) {
    if (!role) return;
    RoleEquipment& slots = role->GetEquipment();
    const int usable = slots.GetSlotCount();
    for (int s = 0; s < usable; ++s) {
        // This copy of the pointer keeps the item alive between leaving the slot and entering the
        // bag.
        const ItemPtr item = slots.GetEquipmentAt(s);
        if (!item) continue;
        UnequipSlot(role, s);
        AddToBag(item);
    }
}

// Empty slots are skipped, so an id's place in the result is not its slot number. The buffer is
// reused between calls, but callers receive a copy that later calls do not change.
std::vector<std::string> EquipmentSystem::GetWornIds(const RolePtr& role) {
    idBuffer.clear();
    if (!role) return idBuffer;
    for (int s = 0; s < slotCount; ++s) {
        if (const ItemPtr item = role->GetEquipment().GetEquipmentAt(s)) idBuffer.push_back(item->GetCfg().id);
    }
    return idBuffer;
}

// --- merging and moving ---

bool EquipmentSystem::CollectMergePartners(const ItemPtr& item, bool onlyTest) {
    // Only a worn item can be merged by hand; one lying in the bag has no wearer and gives false.
    const RolePtr wearer = item ? item->GetWearer() : nullptr;
    if (!wearer) return false;
    bagPartners.clear();
    slotPartners.clear();
    if (!CanUpgrade(*item)) return false;

    bool found = false;
    for (std::size_t i = 0; i < bag.size(); ++i) {
        if (bag[i] != item && AreEqual(*bag[i], *item)) {
            if (!onlyTest) bagPartners.push_back(static_cast<int>(i));
            found = true;
            break;
        }
    }
    RoleEquipment& slots = wearer->GetEquipment();
    // The wearer's slots are searched only if the bag had no partner, so one call uses up one
    // partner at most.
    for (int s = 0; s < slotCount && !found; ++s) {
        const ItemPtr worn = slots.GetEquipmentAt(s);
        if (worn && worn != item && AreEqual(*worn, *item)) {
            if (!onlyTest) slotPartners.push_back(s);
            found = true;
        }
    }
    if (!found) return false;
    const EquipmentCfg* upgrade = UpgradeRow(*item);
    if (!upgrade) return false;
    // The test ends after the upgrade lookup, so CanMerge also answers false when the upgrade row
    // is missing. Nothing has been moved up to here.
    if (onlyTest) return true;

    // Read while the item is still worn; after UnequipSlot its place could not be found any more.
    const int itemSlot = slots.IndexOf(item);
    if (!bagPartners.empty()) RemoveFromBagAt(bagPartners.front());
    if (!slotPartners.empty()) UnequipSlot(wearer, slotPartners.front());
    UnequipSlot(wearer, itemSlot);
    // The upgrade asks for the slot just emptied, but an equal upgrade already on the role merges
    // with it first, and the result then takes the first free slot.
    Equip(wearer, std::make_shared<EquipmentItem>(*upgrade), itemSlot);
    BattleRuntime::PlaySoundWithCooldown("Battle_LevelUp", SoundCooldown);
    return true;
}

// Gathers the items of all sources before equipping any, so the ranking runs across all of them
// and not source by source. Only pointers are collected; the sources' slots are not emptied here.
void EquipmentSystem::CollectWornItems(const RolePtr& target, const std::vector<RolePtr>& sources) {
    if (!target) return;
    std::vector<ItemPtr> items;
    for (const RolePtr& source : sources) {
        if (!source) continue;
        for (int s = 0; s < slotCount; ++s) {
            if (ItemPtr item = source->GetEquipment().GetEquipmentAt(s)) items.push_back(std::move(item));
        }
    }
    // Highest rank first decides who gets the target's free slots; lower ranks are the ones left
    // for the bag.
    std::sort(items.begin(), items.end(), CompareByRank);
    for (const ItemPtr& item : items) {
        if (Equip(target, item, -1)) continue;
        // It lies in the bag now, whoever wore it before.
        item->SetWearer(nullptr);
        AddToBag(item);
    }
}

// --- slots ---

void EquipmentSystem::UnlockSlot() {
    if (slotCount > MaxSlots - 1) {
        engine::Log::Info(Channel, "槽位已全部解锁");
        return;
    }
    // Taken before the count rises, since the price follows it: 10 for the third slot, then 20, 30
    // and 40 for the sixth.
    const int price = GetExtraSlotCost();
    IModeCoins* coins = IModeCoins::Of(GetContext(), Channel);
    if (!coins || !coins->CanAfford(price)) {
        BoardFeedback::ShowTip(GetContext(), "UI_NoGold");
        return;
    }
    ++slotCount;
    // Slots are numbered from 0, so going from 2 to 3 slots publishes index 2.
    Dispatch(EquipmentEventKeys::SlotUnlocked, slotCount - 1);
    coins->SpendCoin(price);
}

}  // namespace quillfen
