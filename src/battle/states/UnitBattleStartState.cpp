#include "battle/states/UnitBattleStartState.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/StateRoutine.h"
#include "battle/states/BattleStartRoutine.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitIdleState.h"

namespace quillfen {

void UnitBattleStartState::Enter(RoleEntity& role) {
    RoleStateSupport::CrossFade(role, "Ground");
    // A routine left over from an interrupted start or death is dropped here.
    role.stateRoutine = CreateRoutine(role);
}

void UnitBattleStartState::Execute(RoleEntity& role, int /*ms*/) {
    // The role goes idle one step after its routine finished.
    if (!role.stateRoutine) {
        role.GetStateMachine()->ChangeState(&UnitIdleState::Instance());
        return;
    }
    RoleStateSupport::AdvanceRoutine(role);
}

std::unique_ptr<StateRoutine> UnitBattleStartState::CreateRoutine(RoleEntity& role) {
    return std::make_unique<BattleStartRoutine>(role);
}

}  // namespace quillfen
