// IEquipmentSystem: what a role's equipment slots need of the run's equipment
// system: how many slots the run has unlocked for the player's roles (never
// above 6). The equipment system implements it and is registered under
// "EquipmentSystem".
#pragma once

#include <string_view>

namespace quillfen {

class IEquipmentSystem {
public:
    static constexpr std::string_view ClassName = "IEquipmentSystem";
    static constexpr std::string_view SystemKey = "EquipmentSystem";

    virtual ~IEquipmentSystem() = default;
    virtual int GetSlotCount() const = 0;
};

}  // namespace quillfen
