// BattleStartRoutine: one role's battle start, advanced once per logic step by
// UnitBattleStartState. It waits 2 steps per unit of the role's order index;
// a role whose row can blink then picks a blink target, plays the blink sound
// and the start effect, waits 10 steps and teleports beside the target, where
// the end effect plays. Owned by the role (RoleEntity::stateRoutine); it keeps
// its role by reference (the role owns it) and the blink target weakly.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "battle/role/StateRoutine.h"
#include "core/Countdown.h"

namespace quillfen {

class RoleEntity;

class BattleStartRoutine final : public StateRoutine {
public:
    static constexpr int StepsPerOrder = 2;
    static constexpr int BlinkWaitSteps = 10;
    static constexpr float BlinkSoundCooldown = 0.2f;
    static constexpr std::string_view BlinkSound = "Battle_Blink";
    static constexpr std::string_view BlinkStartPath = "Prefab/VFX/VFX_BlinkStart";
    static constexpr std::string_view BlinkEndPath = "Prefab/VFX/VFX_BlinkEnd";

    explicit BattleStartRoutine(RoleEntity& role) : role(&role) {}

    bool Advance() override;

    // Test seam: the routine's tests read where it waits. Resume point: 0 not started, 1 in the order wait, 2 in
    // the blink wait, 3 after the last action; -1 running or done.
    int GetStep() const { return step; }

private:
    bool OrderWait();
    bool BlinkWait();
    void Teleport();
    bool Finish();

    int step = 0;
    RoleEntity* role;
    std::optional<Countdown> orderWait;
    std::weak_ptr<RoleEntity> blinkTarget;
    std::optional<Countdown> blinkWait;
};

}  // namespace quillfen
