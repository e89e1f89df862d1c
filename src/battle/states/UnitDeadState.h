// UnitDeadState: a role from its death until it is spawned again. Entry takes
// it out of the fight at once (dead flag, "Dead", collision shape off, skills
// and buffs cleared, the death effect, its board node freed); a death routine
// (DeathRoutine) then lets the body lie for 60 logic steps, sinks it for 120
// and sets the death-done flag, on which the fight takes the role's view away.
#pragma once

#include <memory>
#include <string_view>

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;
class StateRoutine;

class UnitDeadState : public SingletonState<RoleEntity, UnitDeadState> {
public:
    // World units per second of frame time by which the body sinks.
    static constexpr float SinkSpeed = 0.5f;
    static constexpr std::string_view DeathEffectPath = "Prefab/VFX/VFX_Death";

    void Enter(RoleEntity& role) override;
    // One advance of the death routine; `ms` is not read. Never changes the state.
    void Execute(RoleEntity& role, int ms) override;

    static std::unique_ptr<StateRoutine> CreateRoutine(RoleEntity& role);
};

}  // namespace quillfen
