// UnitGlobalState: the state that runs beside every other state of a role.
// Each logic step it sends a role whose Health is gone to the dead state and a
// stunned role to the stunned state; it takes the taunt telegram (the sender
// becomes the target) and the battle-over telegram (every living role goes
// idle, the winners cheer). It sees only the telegrams the current state did
// not consume, and nothing of a dead role. One instance serves every role.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitGlobalState : public SingletonState<RoleEntity, UnitGlobalState> {
public:
    // Death and stun watch; `ms` is not read.
    void Execute(RoleEntity& role, int ms) override;
    // 20000: answered false; 10005: answered true; others false.
    bool OnMessage(RoleEntity& role, const Telegram& telegram) override;
};

}  // namespace quillfen
