// The shop round: opens the shop screen and waits for the start-fight button
// (BattleWorld::StartBattle); the simulator starts on its own after 1000 ms. A stateless singleton
// state of the battle world's round machine, entered and left through StateMachine::ChangeState.
#pragma once
#include "core/SingletonState.h"

namespace quillfen {

class BattleWorld;

class RoundWaitState : public SingletonState<BattleWorld, RoundWaitState> {
public:
    // The simulator's automatic start.
    static constexpr int AutoStartMs = 1000;
    void Enter(BattleWorld& world) override;
    void Execute(BattleWorld& world, int ms) override;
    void Exit(BattleWorld& world) override;
};

}  // namespace quillfen
