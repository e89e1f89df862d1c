// What rewards ask of the run's equipment system: one new item of an
// EquipmentCfg id into the bag (where it may merge with an equal item). The
// equipment system implements it and is registered under "EquipmentSystem".
#pragma once
#include <string>
#include <string_view>

namespace quillfen {

class IEquipmentBag {
public:
    static constexpr std::string_view ClassName = "IEquipmentBag";
    static constexpr std::string_view RegisteredName = "EquipmentSystem";

    virtual ~IEquipmentBag() = default;
    virtual void AddToBag(const std::string& equipmentId) = 0;
};

}  // namespace quillfen
