#include "battle/world/RoundFightState.h"

#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundSettleState.h"
#include "core/EventCenter.h"

namespace quillfen {

namespace {

// One camp's pass: a dead role moves to the dead list (the last role takes its
// slot and is visited next); every other role is stepped. The count is read on
// every pass because the walk removes while it goes.
void StepCamp(BattleWorld::RoleList& roles, BattleWorld::RoleList& dead, int ms) {
    std::size_t i = 0;
    while (i < roles.size()) {
        if (roles[i]->IsDead()) {
            dead.push_back(roles[i]);
            roles[i] = roles.back();
            roles.pop_back();
        } else {
            // Held while it acts: a role's step may change the lists around it.
            const std::shared_ptr<RoleEntity> role = roles[i];
            role->Tick(ms);
            ++i;
        }
    }
}

void StepDead(BattleWorld::RoleList& dead, int ms) {
    std::size_t i = 0;
    while (i < dead.size()) {
        if (dead[i]->IsDeathDone()) {
            dead[i]->Despawn();
            dead[i] = dead.back();
            dead.pop_back();
        } else {
            const std::shared_ptr<RoleEntity> role = dead[i];
            role->Tick(ms);
            ++i;
        }
    }
}

void UpdateViews(const BattleWorld::RoleList& roles, float seconds) {
    for (std::size_t i = 0; i < roles.size(); ++i) roles[i]->UpdateView(seconds);
}

}  // namespace

void RoundFightState::Enter(BattleWorld& world) {
    world.ApplySpeeding();
    EventCenter::Instance().Publish(RoundEventKeys::FightStarted);
    world.SetPhase(BattlePhase::Fighting);
    if (world.playerRoles.empty()) {
        // Nobody to fight: settled at once, inside this entry.
        world.GetStateMachine().ChangeState(&RoundSettleState::Instance());
    } else {
        world.stateTimerMs = TimeLimitMs;
        world.fightRegulator.Reset();
        for (const auto& role : BattleWorld::RoleList(world.playerRoles)) role->StartBattle();
        for (const auto& role : BattleWorld::RoleList(world.monsterRoles)) role->StartBattle();
    }
    EventCenter::Instance().Publish(RoundEventKeys::FightEntered);
}

void RoundFightState::Execute(BattleWorld& world, int ms) {
    world.stateTimerMs -= ms;
    if (world.stateTimerMs <= 0) {
        world.GetStateMachine().ChangeState(&RoundSettleState::Instance());
        // After a time-out the settle state goes on at its next step instead of waiting.
        world.stateTimerMs = 0;
        EventCenter::Instance().Publish(RoundEventKeys::FightClockTick);
    } else if (world.fightRegulator.IsReady()) {
        EventCenter::Instance().Publish(RoundEventKeys::FightClockTick);
    }
    StepCamp(world.playerRoles, world.deadRoles, ms);
    StepCamp(world.monsterRoles, world.deadRoles, ms);
    StepDead(world.deadRoles, ms);
    // The end test belongs to the fight: after a time-out the round is settled
    // already and must not be settled a second time.
    if (!world.GetStateMachine().IsInState<RoundFightState>()) return;
    if (world.playerRoles.empty() || world.monsterRoles.empty()) {
        world.GetStateMachine().ChangeState(&RoundSettleState::Instance());
    }
}

void RoundFightState::FrameExecute(BattleWorld& world, float seconds) {
    UpdateViews(world.playerRoles, seconds);
    UpdateViews(world.monsterRoles, seconds);
    UpdateViews(world.deadRoles, seconds);
}

void RoundFightState::Exit(BattleWorld& world) {
    world.ResetTimeScale();
    EventCenter::Instance().Publish(RoundEventKeys::FightEnded);
}

}  // namespace quillfen
