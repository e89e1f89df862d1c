// UnitFindPathState: a role with no enemy within range asks its path planner
// for a path to the nearest enemy and waits for the answer (telegram 10001 or
// 10002). With a path it steps along it; without one it stands for 1000 ms of
// logic time and then goes idle, which sends it back here for a new search.
// An enemy coming within range ends the wait at once.
#pragma once

#include "core/SingletonState.h"

namespace quillfen {

class RoleEntity;

class UnitFindPathState : public SingletonState<RoleEntity, UnitFindPathState> {
public:
    static constexpr int NoPathWaitMs = 1000;

    // Starts the request, avoiding the navigator's target node, and forgets that node.
    void Enter(RoleEntity& role) override;
    void Execute(RoleEntity& role, int ms) override;
    // 10001 and 10002 are consumed.
    bool OnMessage(RoleEntity& role, const Telegram& telegram) override;
};

}  // namespace quillfen
