// DeathRoutine: one dead role's body, advanced once per logic step by
// UnitDeadState: 60 steps lying still, 120 steps sinking by the dead state's
// sink speed times the frame time, then the death-done flag. Owned by the role
// (RoleEntity::stateRoutine), which it keeps by reference. A role that has lost
// its view meanwhile still counts down and is still marked done.
#pragma once

#include <optional>

#include "battle/role/StateRoutine.h"
#include "core/Countdown.h"

namespace quillfen {

class RoleEntity;

class DeathRoutine final : public StateRoutine {
public:
    static constexpr int LieSteps = 60;
    static constexpr int SinkSteps = 120;

    explicit DeathRoutine(RoleEntity& role) : role(&role) {}

    bool Advance() override;

    // Test seam: the routine's tests read it. Resume point: 0 not started, 1 lying, 2 sinking; -1 running or done.
    int GetStep() const { return step; }

private:
    bool Wait();
    bool Sink();

    int step = 0;
    RoleEntity* role;
    std::optional<Countdown> countdown;
};

}  // namespace quillfen
