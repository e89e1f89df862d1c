// UnitStunnedState: a stunned role plays "Diz" and does nothing else until
// its stun flag is clear, then goes idle. Its abilities keep ticking, so
// cooldowns and the stun buff itself run down meanwhile.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitStunnedState : public SingletonState<RoleEntity, UnitStunnedState> {
public:
    void Enter(RoleEntity& role) override;
    // `ms` is not read.
    void Execute(RoleEntity& role, int ms) override;
};

}  // namespace quillfen
