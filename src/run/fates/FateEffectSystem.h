// FateEffectSystem: carries out the fates' magic effects at the start of a
// fight. The only magic kind with an effect (0) charges some of a side's
// roles with the Power their active skill needs. Holds no state.
//
// One per battle scene, registered in the battle system container under its
// class name; the fate system calls it while it applies the reached steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Camp.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class FateEffectSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "FateEffectSystem";
    // The magic kind that charges roles; its value is how many.
    static constexpr std::int32_t ChargeKind = 0;
    // The Power an active skill needs to be cast.
    static constexpr float ChargePower = 100.0f;

    void Init() override {}
    void Destroy() override {}

    // Kind 0 charges roles of the camp; every other kind does nothing.
    void ApplyMagicEffect(Camp camp, std::int32_t kind, const std::string& value);
    // Gives up to `count` different roles of the camp, drawn at random among
    // those whose active skill is not a passive one, 100 Power.
    void ChargeRandomRoles(Camp camp, const std::string& countText);
};

}  // namespace quillfen
