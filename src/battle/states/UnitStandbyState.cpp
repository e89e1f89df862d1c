/*
 * Pairs entry and exit around the battlefield graph: entering gives the role's node back, leaving
 * claims one again, and both skip this quietly when there is no board.
 */
#include "battle/states/UnitStandbyState.h"

#include "battle/role/RoleEntity.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/fx/collision/VCollisionShape.h"

namespace quillfen {

void UnitStandbyState::Enter(RoleEntity& role) {
    RoleStateSupport::CrossFade(role, "Ground");
    // The dead state switched it off in the last fight.
    if (role.GetLogicGameObject()) {
        // A role without a logic object or shape stays as it is.
        if (VCollisionShape* shape = role.GetCollisionShape()) shape->enable = true;
    }
    if (IBattlefieldNodes* board = RoleStateSupport::Board()) board->ReleaseRoleNode(role);
}

void UnitStandbyState::Exit(RoleEntity& role) {
    if (IBattlefieldNodes* board = RoleStateSupport::Board()) board->UpdateRoleNode(role);
}

}  // namespace quillfen
