#include "battle/states/UnitMoveState.h"

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/PropertyId.h"
#include "battle/role/RoleEntity.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitFindPathState.h"
#include "battle/states/UnitPathStepState.h"

namespace quillfen {

void UnitMoveState::Enter(RoleEntity& role) {
    role.SetMoving(true);
}

void UnitMoveState::Exit(RoleEntity& role) {
    role.SetMoving(false);
}

void UnitMoveState::Execute(RoleEntity& role, int ms) {
    RoleNavigator& navigator = *role.GetNavigator();
    const std::optional<RoleNavigator::PathPosition> edge = navigator.GetPathEdge();
    IBattlefieldNodes* board = RoleStateSupport::Board();
    if (!edge || !board) {
        role.GetStateMachine()->ChangeState(&UnitFindPathState::Instance());
        return;
    }
    Steering& steering = navigator.GetSteering();
    // Read every step, so a slow or a haste takes effect at the next one.
    steering.maxSpeed = role.GetPropertyValue(PropertyId::MoveSpeed);
    const engine::Vector3 offset = board->ToWorld((*edge)->GetDestination()) - role.GetPosition();
    const float awaySqr = offset.SqrMagnitude();
    // A fast role that comes at its cell from the side can circle it for good: each step turns its velocity by
    // at most one unit, too little at its top speed to bring it within 0.1 of the centre. Heading away from a
    // cell it is near means it has passed the centre, so that counts as arriving too (a role stands on its
    // cell's centre again before it acts).
    const bool passed = awaySqr < PassedCellSqr && engine::Vector3::Dot(offset, steering.GetVelocity()) < 0.0f;
    if (awaySqr < RoleStateSupport::SamePointSqr || passed) {
        navigator.SetPathEdge(navigator.NextPathEdge(*edge));
        role.GetStateMachine()->ChangeState(&UnitPathStepState::Instance());
        // The arrival step still steers once toward the reached cell.
    }
    steering.Seek(offset.Normalized(), ms);
    RoleStateSupport::SetSpeed(role, steering.GetVelocity().SqrMagnitude());
}

}  // namespace quillfen
