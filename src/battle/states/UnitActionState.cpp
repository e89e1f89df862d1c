/*
 * Lines a role up with its cell and target on entry, then waits for a telegram to end the state.
 */
#include "battle/states/UnitActionState.h"

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitIdleState.h"
#include "core/EventIds.h"

namespace quillfen {

void UnitActionState::Enter(RoleEntity& role) {
    IRoleView* view = role.GetLogicGameObject();
    if (!view) return;
    LogicTransformLerp& transform = view->GetTransform();
    // A role without a cell or without a target skips the snap or the turn.
    RoleStateSupport::StandOnOwnCell(role);
    // Comes after the snap, so the turn starts from the cell's centre; the shared pointer keeps
    // the target alive meanwhile.
    const std::shared_ptr<RoleEntity> target = role.GetTargetSelector()->GetTarget();
    if (target && target->GetLogicGameObject()) transform.TurnToward(target->GetLogicGameObject()->GetTransform());
}

bool UnitActionState::OnMessage(RoleEntity& role, const Telegram& telegram) {
    // False leaves the telegram to the global state, so a taunt or the end of the battle still
    // takes effect during a cast.
    if (telegram.message != EventIds::ActionDone) return false;
    role.GetStateMachine()->ChangeState(&UnitIdleState::Instance());
    return true;
}

}  // namespace quillfen
