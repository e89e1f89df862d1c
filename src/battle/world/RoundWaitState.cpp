/*
 * Holds the round in the Preparing phase while the shop is open. Only a simulator run counts the
 * timer down here; otherwise Execute does nothing.
 */
#include "battle/world/RoundWaitState.h"

#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventCenter.h"

namespace quillfen {

void RoundWaitState::Enter(BattleWorld& world) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundWaitStarted);
    world.SetPhase(BattlePhase::Preparing);
    if (IBattleScreens* screens = IBattleScreens::Find(world.GetContext(), "OpenShop")) screens->OpenShop();
    // Set in every mode, though only the simulator's Execute uses it up.
    world.stateTimerMs = AutoStartMs;
}

void RoundWaitState::Execute(BattleWorld& world, int ms) {
    // Outside the simulator the player starts the fight; the wait has no limit.
    BattleModeSystem* mode = world.GetMode();
    if (!mode || !mode->IsSimulator()) return;
    world.stateTimerMs -= ms;
    // With 1000 ms on the clock and steps of 300, the fourth step reaches -200 and starts the
    // fight.
    if (world.stateTimerMs <= 0) {
        world.StartBattle();
        mode->CountAutoStart();
    }
}

void RoundWaitState::Exit(BattleWorld& /*world*/) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundWaitEnded);
}

}  // namespace quillfen
