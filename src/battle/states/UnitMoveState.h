// UnitMoveState: carries a role to the cell at the end of its current path
// edge at its MoveSpeed, steering like a vehicle, and hands it back to the
// path-step state on arrival. The role's moving flag is set exactly while it
// is in this state, so allies' searches may plan through its cell.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitMoveState : public SingletonState<RoleEntity, UnitMoveState> {
public:
    void Enter(RoleEntity& role) override;
    void Exit(RoleEntity& role) override;
    void Execute(RoleEntity& role, int ms) override;

    // Within half a cell (squared), a role heading away from its cell's centre has passed it.
    static constexpr float PassedCellSqr = 0.25f;
};

}  // namespace quillfen
