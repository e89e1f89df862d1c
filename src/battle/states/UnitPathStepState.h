// UnitPathStepState: a role at the start of the next step of its path. It
// checks that an enemy still stands somewhere on the rest of the path and that
// the next cell is free, takes that cell on the battlefield graph and walks on
// (move state); otherwise it plans again. An enemy within range ends it.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitPathStepState : public SingletonState<RoleEntity, UnitPathStepState> {
public:
    void Execute(RoleEntity& role, int ms) override;
};

}  // namespace quillfen
