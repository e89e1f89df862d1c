// UnitActionState: holds a role while the attack or skill it has just cast
// plays. On entry it puts the role squarely on its cell and faces its target;
// the view's "ActionDone" (telegram 10004) returns it to the idle state. No
// time limit: only that telegram or the global state moves it on.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitActionState : public SingletonState<RoleEntity, UnitActionState> {
public:
    void Enter(RoleEntity& role) override;
    // Only 10004 is consumed.
    bool OnMessage(RoleEntity& role, const Telegram& telegram) override;
};

}  // namespace quillfen
