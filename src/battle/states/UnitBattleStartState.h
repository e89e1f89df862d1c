// UnitBattleStartState: the first state of every role when a fight begins.
// A per-role routine (BattleStartRoutine, kept in RoleEntity::stateRoutine)
// staggers the roles of a side by their order index and performs the blink of
// blinking roles; in the logic step after the routine has finished the role
// goes idle. Entered only through RoleEntity::StartBattle.
#pragma once

#include <memory>

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;
class StateRoutine;

class UnitBattleStartState : public SingletonState<RoleEntity, UnitBattleStartState> {
public:
    // "Ground", then a new routine replaces whatever routine the role held.
    void Enter(RoleEntity& role) override;
    // Idle when no routine is left, else one advance of it; `ms` is not read.
    void Execute(RoleEntity& role, int ms) override;

    // A fresh routine for the role; nothing runs until its first advance.
    static std::unique_ptr<StateRoutine> CreateRoutine(RoleEntity& role);
};

}  // namespace quillfen
