// UnitIdleState: the decision state of a fighting role. With its target in
// range it first turns to face it (one step), then casts its special skill
// when that is ready, else its basic attack, and goes to the action state.
// Without a target in range it picks another enemy within range or goes to
// look for a path.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitIdleState : public SingletonState<RoleEntity, UnitIdleState> {
public:
    // Stops the steering and stands in "Ground" with "Speed" 0.
    void Enter(RoleEntity& role) override;
    void Execute(RoleEntity& role, int ms) override;
};

}  // namespace quillfen
