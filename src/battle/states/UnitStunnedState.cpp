#include "battle/states/UnitStunnedState.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitIdleState.h"

namespace quillfen {

void UnitStunnedState::Enter(RoleEntity& role) {
    RoleStateSupport::CrossFade(role, "Diz");
}

void UnitStunnedState::Execute(RoleEntity& role, int /*ms*/) {
    // Only the flag at this step counts; a stun that ended and began again between steps goes on.
    if (!role.GetProperties().isStunned) role.GetStateMachine()->ChangeState(&UnitIdleState::Instance());
}

}  // namespace quillfen
