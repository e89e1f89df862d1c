// What the round setup asks of the run's equipment system: equip a new item
// of an EquipmentCfg id on a role. The equipment system implements it and is
// registered under "EquipmentSystem" (next to the role's IEquipmentSystem).
#pragma once
#include <string>
#include <string_view>

namespace quillfen {

class RoleEntity;

class IEquipmentActions {
public:
    static constexpr std::string_view ClassName = "IEquipmentActions";
    static constexpr std::string_view RegisteredName = "EquipmentSystem";

    virtual ~IEquipmentActions() = default;
    // Slot -1: an equal item to merge with, else the first free slot. False when nothing was equipped.
    virtual bool EquipNew(RoleEntity& role, const std::string& equipmentId, int slot) = 0;
};

}  // namespace quillfen
