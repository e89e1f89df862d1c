/*
 * Gives a finished fight a pause before round over. Enter starts the clock and has the world judge
 * the battle; Execute counts down and may be held back by the new-player reward.
 */
#include "battle/world/RoundSettleState.h"

#include "battle/world/BattleWorld.h"
#include "battle/world/INewbieReward.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundOverState.h"
#include "core/EventCenter.h"

namespace quillfen {

void RoundSettleState::Enter(BattleWorld& world) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundSettleStarted);
    world.SetPhase(BattlePhase::Clearing);
    // Set before the check; the fight state zeroes it after a time-out, so the next Execute passes
    // at once.
    world.stateTimerMs = DurationMs;
    world.CheckBattleOver();
}

void RoundSettleState::Execute(BattleWorld& world, int ms) {
    world.stateTimerMs -= ms;
    if (world.stateTimerMs > 0) return;
    const ISystemContainer* context = world.GetContext();
    // The timer stays at or below zero, so this is asked again each step; without the system the
    // round moves on.
    auto* newbie = context ? context->Get<INewbieReward>(INewbieReward::RegisteredName) : nullptr;
    // While the reward track helps, its screen's claim moves the round on.
    if (newbie && newbie->ShouldHelp()) return;
    world.GetStateMachine().ChangeState(&RoundOverState::Instance());
}

void RoundSettleState::Exit(BattleWorld& /*world*/) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundSettleEnded);
}

}  // namespace quillfen
