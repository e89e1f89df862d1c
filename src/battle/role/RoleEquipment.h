// RoleEquipment: the six equipment slots of a role, of which the first few are
// usable (as many as the run has unlocked, or all six on an enemy board cell).
// Putting an item into a slot adds the item's property modifiers to the role's
// property sheet; taking it out subtracts them. The run's equipment system
// decides what goes where and calls these operations; refusals are false
// results that change nothing.
//
// Owned by its role (RoleEntity::equipment); the slots share the items with
// the equipment system.
#pragma once

#include <array>
#include <memory>

namespace quillfen {

class EquipmentItem;
class IEquipmentSystem;
class RoleEntity;

class RoleEquipment {
public:
    static constexpr int SlotCount = 6;

    // Takes the running battle's equipment system (none outside a battle: no usable slot).
    explicit RoleEquipment(RoleEntity& owner);

    // 6 on an enemy board cell, else the equipment system's unlocked count (at most 6).
    int GetSlotCount() const;
    // index below 0: the lowest free usable slot, written back on success; else that usable, empty slot.
    bool Equip(const std::shared_ptr<EquipmentItem>& item, int& index);
    // Any of the six places (not just the usable ones).
    bool Unequip(int index);
    bool Unequip(const std::shared_ptr<EquipmentItem>& item);
    // The first of the six places holding exactly this item; -1 when none.
    int IndexOf(const std::shared_ptr<EquipmentItem>& item) const;
    // The item in a usable slot; null outside the usable range or when empty.
    std::shared_ptr<EquipmentItem> GetEquipmentAt(int index) const;
    // Applies every worn item's modifiers again; only right after the sheet was rebuilt.
    void ReapplyAllProperties();

private:
    void ApplyEquipmentProperties(const EquipmentItem& item);
    void RemoveEquipmentProperties(const EquipmentItem& item);
    void TakeOut(int index);
    void PutIn(const std::shared_ptr<EquipmentItem>& item, int index);

    RoleEntity* owner_;
    std::array<std::shared_ptr<EquipmentItem>, SlotCount> slots_{};
    IEquipmentSystem* equipmentSystem_;
};

}  // namespace quillfen
