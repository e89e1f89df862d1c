/*
 * Keeps a role's worn items in step with its property sheet: an item entering a slot has its
 * wearer set and its modifiers added, and one leaving has both undone. Both Equip paths end in
 * PutIn and both Unequip overloads in TakeOut, so slot, wearer and sheet change together. A
 * rebuild of the sheet drops the modifiers while the slots stay filled, which is why
 * ReapplyAllProperties exists.
 */
#include "battle/role/RoleEquipment.h"

#include <algorithm>

#include "battle/role/BattleRuntime.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/IEquipmentSystem.h"
#include "battle/role/IGridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "config/EquipmentCfg.h"

namespace quillfen {

RoleEquipment::RoleEquipment(RoleEntity& owner)
    : owner_(&owner), equipmentSystem_(BattleRuntime::GetOptionalSystem<IEquipmentSystem>(IEquipmentSystem::SystemKey)) {}

int RoleEquipment::GetSlotCount() const {
    const IGridCell* cell = owner_->GetGridCell();
    if (cell && cell->IsEnemyBoardSlot()) return SlotCount;
    if (!equipmentSystem_) return 0;
    // The clamp keeps a usable index inside the array of slots, and a negative count means no
    // slot.
    return std::clamp(equipmentSystem_->GetSlotCount(), 0, SlotCount);
}

bool RoleEquipment::Equip(const std::shared_ptr<EquipmentItem>& item, int& index) {
    if (!item) return false;
    const int usable = GetSlotCount();
    // With 3 usable slots and only slot 1 free, index -1 comes back as 1; when all are taken it
    // stays negative.
    if (index < 0) {
        for (int i = 0; i < usable; ++i) {
            if (!slots_[static_cast<std::size_t>(i)]) {
                index = i;
                PutIn(item, i);
                return true;
            }
        }
        return false;
    }
    if (index >= usable || slots_[static_cast<std::size_t>(index)]) return false;
    PutIn(item, index);
    return true;
}

bool RoleEquipment::Unequip(int index) {
    // Checked against all six places, so an item can still be taken out when its slot is not among
    // the usable ones.
    if (index < 0 || index >= SlotCount || !slots_[static_cast<std::size_t>(index)]) return false;
    TakeOut(index);
    return true;
}

bool RoleEquipment::Unequip(const std::shared_ptr<EquipmentItem>& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    TakeOut(index);
    return true;
}

int RoleEquipment::IndexOf(const std::shared_ptr<EquipmentItem>& item) const {
    // Without this check a null item would match the first empty slot.
    if (!item) return -1;
    for (int i = 0; i < SlotCount; ++i) {
        if (slots_[static_cast<std::size_t>(i)] == item) return i;
    }
    return -1;
}

std::shared_ptr<EquipmentItem> RoleEquipment::GetEquipmentAt(int index) const {
    if (index < 0 || index >= GetSlotCount()) return nullptr;
    return slots_[static_cast<std::size_t>(index)];
}

void RoleEquipment::ReapplyAllProperties() {
    for (const auto& item : slots_) {
        if (item) ApplyEquipmentProperties(*item);
    }
}

void RoleEquipment::PutIn(const std::shared_ptr<EquipmentItem>& item, int index) {
    slots_[static_cast<std::size_t>(index)] = item;
    // Needs a role already held by a shared_ptr, so nothing can be equipped from the role's
    // constructor.
    item->SetWearer(owner_->shared_from_this());
    ApplyEquipmentProperties(*item);
}

void RoleEquipment::TakeOut(int index) {
    // The local pointer keeps the item alive until its modifiers are subtracted, even if the slot
    // held the last reference.
    const std::shared_ptr<EquipmentItem> item = std::move(slots_[static_cast<std::size_t>(index)]);
    slots_[static_cast<std::size_t>(index)].reset();
    item->SetWearer(nullptr);
    RemoveEquipmentProperties(*item);
}

void RoleEquipment::ApplyEquipmentProperties(const EquipmentItem& item) {
    const auto& modifiers = item.GetCfg().properties;
    if (!modifiers) return;
    for (const PropertyData& modifier : *modifiers) {
        owner_->GetProperties().AddValue(static_cast<PropertyId>(modifier.propertyId), modifier.value);
    }
}

void RoleEquipment::RemoveEquipmentProperties(const EquipmentItem& item) {
    const auto& modifiers = item.GetCfg().properties;
    if (!modifiers) return;
    for (const PropertyData& modifier : *modifiers) {
        owner_->GetProperties().SubtractValue(static_cast<PropertyId>(modifier.propertyId), modifier.value);
    }
}

}  // namespace quillfen
