#include "battle/world/RoundCountdownState.h"

#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundFightState.h"
#include "core/EventCenter.h"

namespace quillfen {

void RoundCountdownState::Enter(BattleWorld& world) {
    // Its listeners still see the phase Preparing.
    EventCenter::Instance().Publish(RoundEventKeys::CountdownStarted);
    world.SetPhase(BattlePhase::Fighting);
    world.PrepareFight();
    if (IBattleScreens* screens = IBattleScreens::Find(world.GetContext(), "CloseRoleDetail")) {
        screens->CloseRoleDetail();
        screens->CloseShop();
    }
    world.stateTimerMs = DurationMs;
    // Player roles first, then monster roles: every role starts the fight with
    // full health and its shopping-phase equipment counted.
    for (const auto& role : BattleWorld::RoleList(world.playerRoles)) role->RefreshProperties();
    for (const auto& role : BattleWorld::RoleList(world.monsterRoles)) role->RefreshProperties();
}

void RoundCountdownState::Execute(BattleWorld& world, int ms) {
    world.stateTimerMs -= ms;
    if (world.stateTimerMs <= 0) world.GetStateMachine().ChangeState(&RoundFightState::Instance());
}

void RoundCountdownState::Exit(BattleWorld& /*world*/) {
    EventCenter::Instance().Publish(RoundEventKeys::CountdownEnded);
}

}  // namespace quillfen
