// RoleStates: the four behaviour states the role itself switches to (global,
// standby, battle start, dead). The states live with the behaviour states and
// register their singletons here when they are built; until then the role's
// state machine simply has no state to enter.
#pragma once

#include "core/IState.h"

namespace quillfen {

class RoleEntity;

struct RoleStates {
    static inline IState<RoleEntity>* global = nullptr;
    static inline IState<RoleEntity>* standby = nullptr;
    static inline IState<RoleEntity>* battleStart = nullptr;
    static inline IState<RoleEntity>* dead = nullptr;
};

}  // namespace quillfen
