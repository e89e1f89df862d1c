// UnitStandbyState: a role standing on the board outside a fight. Every
// spawn puts the role here: it stands in "Ground", its collision shape is on
// and it holds no node of the battlefield graph. The start of the fight moves
// it on; on the way out it takes the node of the cell it stands on.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitStandbyState : public SingletonState<RoleEntity, UnitStandbyState> {
public:
    void Enter(RoleEntity& role) override;
    void Exit(RoleEntity& role) override;
};

}  // namespace quillfen
