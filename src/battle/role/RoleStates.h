// RoleStates: the four behaviour states the role itself switches to (global,
// standby, battle start, dead): the unit states, defined with the behaviour
// states (battle/states/RoleStates.cpp). A test of a role alone may put its
// own in their place for its duration (tests/support/ScopedRoleStates.h); a
// null one leaves the role's state machine with no state to enter.
#pragma once

#include "core/IState.h"

namespace quillfen {

class RoleEntity;

struct RoleStates {
    static IState<RoleEntity>* global;
    static IState<RoleEntity>* standby;
    static IState<RoleEntity>* battleStart;
    static IState<RoleEntity>* dead;
};

}  // namespace quillfen
