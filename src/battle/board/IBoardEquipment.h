// What the board asks of the run's equipment: taking every item off a role into
// the bag, and handing the items of merged or replaced roles to the new role
// (what does not fit goes into the bag). The equipment system implements it and
// is registered as "EquipmentSystem".
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace quillfen {

class RoleEntity;

class IBoardEquipment {
public:
    static constexpr std::string_view ClassName = "IBoardEquipment";
    static constexpr std::string_view RegisteredName = "EquipmentSystem";

    virtual ~IBoardEquipment() = default;
    virtual void UnequipAll(const std::shared_ptr<RoleEntity>& role) = 0;
    virtual void CollectWornItems(const std::shared_ptr<RoleEntity>& newRole,
                                  const std::vector<std::shared_ptr<RoleEntity>>& oldRoles) = 0;
};

}  // namespace quillfen
