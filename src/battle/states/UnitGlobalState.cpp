/*
 * Watches over a living role whatever its current state is doing. Execute polls health and the
 * stun flag each step, while OnMessage handles telegrams that reach the role from outside. Both
 * leave dead roles alone, so nothing here takes a body out of the dead state.
 */
#include "battle/states/UnitGlobalState.h"

#include <optional>

#include "battle/role/PropertyId.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitStunnedState.h"
#include "core/Camp.h"
#include "core/EventIds.h"
#include "engine/core/Log.h"

namespace quillfen {

void UnitGlobalState::Execute(RoleEntity& role, int /*ms*/) {
    if (role.IsDead()) return;
    StateMachine<RoleEntity>& machine = *role.GetStateMachine();
    // Health can reach 0 without a hit (a cost, a drain); the hit path changes state itself.
    if (role.GetCurrentValue(PropertyId::Health) <= 0.0f) {
        machine.ChangeState(&UnitDeadState::Instance());
        return;
    }
    // Checked after health, so a stunned role at 0 health dies instead of being stunned. Only the
    // way into the stun is handled here; a cleared flag changes nothing.
    if (!role.GetProperties().isStunned) return;
    // Entering again would restart "Diz".
    if (machine.IsInState<UnitStunnedState>()) return;
    machine.ChangeState(&UnitStunnedState::Instance());
}

bool UnitGlobalState::OnMessage(RoleEntity& role, const Telegram& telegram) {
    if (role.IsDead()) return false;
    switch (telegram.message) {
        case EventIds::TargetMe: {
            // A taunter that is gone clears the target; the idle state picks anew.
            std::shared_ptr<RoleEntity> taunter =
                std::dynamic_pointer_cast<RoleEntity>(RoleStateSupport::FindEntity(role, telegram.sender));
            // The cast also gives null for an entity that is not a role, so the target is cleared
            // in that case too.
            role.GetTargetSelector()->SetTarget(taunter);
            return false;
        }
        case EventIds::BattleOver: {
            if (IBattlefieldNodes* board = RoleStateSupport::Board()) board->ReleaseRoleNode(role);
            role.GetStateMachine()->ChangeState(&UnitIdleState::Instance());
            const std::optional<Camp>& winner = telegram.extraInfo;
            if (!winner) {
                engine::Log::Warning("RoleStates", "Battle-over telegram without a winning camp; nobody cheers");
            } else if (role.GetCamp() == *winner) {
                // Has to follow the change to idle, whose Enter fades to "Ground" and would
                // otherwise replace the cheer.
                RoleStateSupport::CrossFade(role, "Cheer");
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quillfen
