// The role's own four states are the unit states. They are defined here, with
// the states, so a role has them from the start and nobody installs them.
#include "battle/role/RoleStates.h"

#include "battle/states/UnitBattleStartState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitGlobalState.h"
#include "battle/states/UnitStandbyState.h"

namespace quillfen {

IState<RoleEntity>* RoleStates::global = &UnitGlobalState::Instance();
IState<RoleEntity>* RoleStates::standby = &UnitStandbyState::Instance();
IState<RoleEntity>* RoleStates::battleStart = &UnitBattleStartState::Instance();
IState<RoleEntity>* RoleStates::dead = &UnitDeadState::Instance();

}  // namespace quillfen
