#include "battle/states/UnitIdleState.h"

#include <algorithm>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitActionState.h"
#include "battle/states/UnitFindPathState.h"

namespace quillfen {

namespace {

// A target this close to straight ahead (cos of about 25.84 degrees) counts as faced.
constexpr float FacedDot = 0.9f;
// The turn limit per millisecond of the step; any step turns fully.
constexpr float TurnDegreesPerMs = 360.0f;

engine::Quaternion RotateTowards(engine::Quaternion from, engine::Quaternion to, float maxDegrees) {
    const float angle = engine::Quaternion::Angle(from, to);
    if (angle <= maxDegrees || angle <= 0.0f) return to;
    return engine::Quaternion::Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace

void UnitIdleState::Enter(RoleEntity& role) {
    role.GetNavigator()->GetSteering().Stop();
    RoleStateSupport::CrossFade(role, "Ground");
    RoleStateSupport::SetSpeed(role, 0.0f);
}

void UnitIdleState::Execute(RoleEntity& role, int ms) {
    TargetSelector& selector = *role.GetTargetSelector();
    StateMachine<RoleEntity>& machine = *role.GetStateMachine();
    if (!selector.IsTargetInRange()) {
        if (!selector.FindTargetInRange()) machine.ChangeState(&UnitFindPathState::Instance());
        // A new target is faced or attacked from the next step on.
        return;
    }

    // In range, so alive; only its position is read.
    const RoleEntity* target = selector.PeekTarget();
    if (IRoleView* view = role.GetLogicGameObject()) {
        LogicTransformLerp& transform = view->GetTransform();
        const engine::Vector3 toTarget = target->GetPosition() - transform.GetPosition();
        if (engine::Vector3::Dot(toTarget.Normalized(), transform.GetForward()) < FacedDot) {
            const engine::Quaternion look = engine::Quaternion::LookRotation(toTarget, engine::Vector3::Up());
            transform.SetRotation(
                RotateTowards(transform.GetRotation(), look, static_cast<float>(ms) * TurnDegreesPerMs));
            return;
        }
    }

    // The special skill goes first whenever both could be used.
    if (role.IsSpecialReady()) {
        role.TryCastSpecial();
    } else if (role.IsAttackReady()) {
        role.CastAttack();
    } else {
        return;
    }
    // A cast that already moved the role on (it killed its own caster) keeps that state.
    if (machine.IsInState<UnitIdleState>()) machine.ChangeState(&UnitActionState::Instance());
}

}  // namespace quillfen
