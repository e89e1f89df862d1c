// EquipmentItem: one piece of equipment of the current run, made from its
// EquipmentCfg row. It lies in the run's bag or in one slot of one role.
// Made and shared-owned by the run's equipment system; a role's slots share it
// while it is worn. It knows its wearer weakly; only RoleEquipment sets it.
#pragma once

#include <memory>

namespace quillfen {

class EquipmentCfg;
class RoleEntity;

class EquipmentItem {
public:
    explicit EquipmentItem(const EquipmentCfg& cfg) : cfg_(&cfg) {}

    const EquipmentCfg& GetCfg() const { return *cfg_; }
    // The role wearing the item; null while it lies in the bag.
    std::shared_ptr<RoleEntity> GetWearer() const { return wearer_.lock(); }
    void SetWearer(const std::shared_ptr<RoleEntity>& role) { wearer_ = role; }

private:
    std::weak_ptr<RoleEntity> wearer_;
    const EquipmentCfg* cfg_;
};

}  // namespace quillfen
