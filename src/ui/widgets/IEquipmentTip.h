// IEquipmentTip: what the item view needs of the equipment tip screen
// ("EquipmentTipUI", opened by name): show an equipment row at a world
// position. The equipment screens' tip implements it.
#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace quillfen {

class EquipmentCfg;

class IEquipmentTip {
public:
    static constexpr std::string_view ScreenName = "EquipmentTipUI";

    virtual ~IEquipmentTip() = default;
    virtual void Setup(const EquipmentCfg& cfg, engine::Vector3 worldPosition) = 0;
};

}  // namespace quillfen
