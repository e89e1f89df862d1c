#include "battle/states/UnitStates.h"

#include "battle/role/RoleStates.h"
#include "battle/states/UnitBattleStartState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitGlobalState.h"
#include "battle/states/UnitStandbyState.h"

namespace quillfen {

void UnitStates::Install() {
    RoleStates::global = &UnitGlobalState::Instance();
    RoleStates::standby = &UnitStandbyState::Instance();
    RoleStates::battleStart = &UnitBattleStartState::Instance();
    RoleStates::dead = &UnitDeadState::Instance();
}

}  // namespace quillfen
