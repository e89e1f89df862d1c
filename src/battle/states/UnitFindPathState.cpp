#include "battle/states/UnitFindPathState.h"

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitPathStepState.h"
#include "core/EventIds.h"

namespace quillfen {

void UnitFindPathState::Enter(RoleEntity& role) {
    RoleNavigator& navigator = *role.GetNavigator();
    // A refused request (no start cell) sends no answer; the role then waits for an enemy to come near.
    navigator.GetPathPlanner().RequestPathToNearestEnemy(static_cast<NavCamp>(role.GetCamp()),
                                                         navigator.GetTargetNode());
    navigator.SetTargetNode(-1);
}

void UnitFindPathState::Execute(RoleEntity& role, int ms) {
    StateMachine<RoleEntity>& machine = *role.GetStateMachine();
    if (role.GetTargetSelector()->FindTargetInRange()) {
        machine.ChangeState(&UnitIdleState::Instance());
        return;
    }
    RoleNavigator& navigator = *role.GetNavigator();
    const int wait = navigator.GetWaitTime();
    if (wait < 1) {
        // Waiting for the answer: a role that was walking goes on in its last direction.
        RoleStateSupport::ZeroForceStep(role, ms);
        return;
    }
    navigator.SetWaitTime(wait - ms);
    if (wait - ms < 0) machine.ChangeState(&UnitIdleState::Instance());
}

bool UnitFindPathState::OnMessage(RoleEntity& role, const Telegram& telegram) {
    RoleNavigator& navigator = *role.GetNavigator();
    switch (telegram.message) {
        case EventIds::PathNotFound:
            RoleStateSupport::SetSpeed(role, 0.0f);
            navigator.GetSteering().Stop();
            navigator.SetWaitTime(NoPathWaitMs);
            return true;
        case EventIds::PathFound:
            navigator.StartPath();
            role.GetStateMachine()->ChangeState(&UnitPathStepState::Instance());
            return true;
        default:
            return false;
    }
}

}  // namespace quillfen
