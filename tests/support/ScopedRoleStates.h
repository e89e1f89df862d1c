// Keeps the role's four behaviour states (RoleStates) as they are when it is
// made (the game's own, the unit states) and puts them back when it goes. A
// fixture holds one as a member and may then install whatever states its test
// needs (its own doubles, none, or the game's own again), so no test hands its
// states to the next.
#pragma once

#include <array>

#include "battle/role/RoleStates.h"
#include "battle/states/UnitBattleStartState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitGlobalState.h"
#include "battle/states/UnitStandbyState.h"

namespace quillfen::test {

class ScopedRoleStates {
public:
    ScopedRoleStates() : saved_{RoleStates::global, RoleStates::standby, RoleStates::battleStart, RoleStates::dead} {}
    ~ScopedRoleStates() { Set(saved_[0], saved_[1], saved_[2], saved_[3]); }
    ScopedRoleStates(const ScopedRoleStates&) = delete;
    ScopedRoleStates& operator=(const ScopedRoleStates&) = delete;

    // Installs all four at once (null: the role has no such state).
    static void Set(IState<RoleEntity>* global, IState<RoleEntity>* standby, IState<RoleEntity>* battleStart,
                    IState<RoleEntity>* dead) {
        RoleStates::global = global;
        RoleStates::standby = standby;
        RoleStates::battleStart = battleStart;
        RoleStates::dead = dead;
    }

    // The game's own: the unit states.
    static void SetGameStates() {
        Set(&UnitGlobalState::Instance(), &UnitStandbyState::Instance(), &UnitBattleStartState::Instance(),
            &UnitDeadState::Instance());
    }

private:
    std::array<IState<RoleEntity>*, 4> saved_;
};

}  // namespace quillfen::test
