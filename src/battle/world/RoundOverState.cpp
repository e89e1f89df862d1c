/*
 * Announces the start of round over, sets the phase to Clearing and only then calls EndRound, so
 * listeners to the start event run first.
 */
#include "battle/world/RoundOverState.h"

#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventCenter.h"

namespace quillfen {

void RoundOverState::Enter(BattleWorld& world) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundOverStarted);
    world.SetPhase(BattlePhase::Clearing);
    world.EndRound();
}

void RoundOverState::Exit(BattleWorld& /*world*/) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundOverEnded);
}

}  // namespace quillfen
