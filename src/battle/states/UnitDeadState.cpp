/*
 * Takes a role out of the fight in one pass on entry, then only drives the routine stored in the
 * role. The state instance is shared and holds no progress of its own, so several bodies can be in
 * different phases at once.
 */
#include "battle/states/UnitDeadState.h"

#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/StateRoutine.h"
#include "battle/states/DeathRoutine.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/fx/collision/VCollisionShape.h"

namespace quillfen {

void UnitDeadState::Enter(RoleEntity& role) {
    // UnitGlobalState skips roles with this flag; without it, health at 0 would send the role here
    // again at every step.
    role.SetDead(true);
    RoleStateSupport::CrossFade(role, "Dead");
    // No hit test finds the body from here on.
    if (VCollisionShape* shape = role.GetCollisionShape()) shape->enable = false;
    role.GetAbilities().Clear();
    IRoleView* view = role.GetLogicGameObject();
    IEffectSystem* effects = RoleStateSupport::Effects();
    if (view && effects) {
        const LogicTransformLerp& transform = view->GetTransform();
        effects->SpawnEffect(DeathEffectPath, transform.GetPosition(), transform.GetRotation());
    }
    if (IBattlefieldNodes* board = RoleStateSupport::Board()) board->ReleaseRoleNode(role);
    // Its first advance is the next step's.
    role.stateRoutine = CreateRoutine(role);
}

void UnitDeadState::Execute(RoleEntity& role, int /*ms*/) {
    // Does nothing once the routine has finished and been dropped, so the role simply stays in
    // this state.
    RoleStateSupport::AdvanceRoutine(role);
}

std::unique_ptr<StateRoutine> UnitDeadState::CreateRoutine(RoleEntity& role) {
    return std::make_unique<DeathRoutine>(role);
}

}  // namespace quillfen
