#include "battle/states/UnitPathStepState.h"

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitFindPathState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitMoveState.h"

namespace quillfen {

namespace {

// Some cell from `from` to the end of the path holds a role of another camp.
bool EnemyAhead(const RoleEntity& role, const RoleNavigator& navigator, const IBattlefieldNodes& board,
                RoleNavigator::PathPosition from) {
    for (auto edge = from; edge != navigator.PathEnd(); ++edge) {
        const std::shared_ptr<RoleEntity> occupant = board.GetRoleAt(edge->GetDestination());
        if (occupant && occupant->GetCamp() != role.GetCamp()) return true;
    }
    return false;
}

void Replan(RoleEntity& role) {
    // The find-path entry reads the target node set just before.
    role.GetStateMachine()->ChangeState(&UnitFindPathState::Instance());
    role.GetNavigator()->SetPathEdge(std::nullopt);
}

}  // namespace

void UnitPathStepState::Execute(RoleEntity& role, int ms) {
    if (role.GetTargetSelector()->FindTargetInRange()) {
        role.GetStateMachine()->ChangeState(&UnitIdleState::Instance());
        return;
    }
    RoleNavigator& navigator = *role.GetNavigator();
    IBattlefieldNodes* board = RoleStateSupport::Board();
    const std::optional<RoleNavigator::PathPosition> edge = navigator.GetPathEdge();
    if (!edge || !board) {
        Replan(role);
    } else {
        const engine::Vector3 next = (*edge)->GetDestination();
        const std::shared_ptr<RoleEntity> holder = board->GetRoleAt(next);
        if (holder && holder.get() != &role) {
            // An enemy on the very next cell yet out of reach: the role stands off its cell's centre (a walk's
            // arrival and the coasting steps leave it a few tenths away), a diagonal neighbour is then beyond a
            // melee reach, and neither would step closer, since the path ends at the enemy. From the centre the
            // neighbour's reach counts.
            if (holder->GetCamp() != role.GetCamp()) RoleStateSupport::StandOnOwnCell(role);
            // Avoid the held cell in the next search while it stays held.
            navigator.SetTargetNode(board->PositionToIndex(next));
            Replan(role);
        } else if (!EnemyAhead(role, navigator, *board, *edge)) {
            Replan(role);
        } else {
            // Reserve the cell before walking: it holds the role from now on.
            board->OccupyNode(role, next);
            role.GetStateMachine()->ChangeState(&UnitMoveState::Instance());
        }
    }
    RoleStateSupport::ZeroForceStep(role, ms);
}

}  // namespace quillfen
