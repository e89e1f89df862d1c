// The short step between shop and fight: locks the board, trims it to the population, closes the
// detail and shop screens, refreshes every role's properties; after 1250 ms it moves to the fight. A
// stateless singleton state of the battle world's round machine, entered and left through
// StateMachine::ChangeState.
#pragma once
#include "core/SingletonState.h"

namespace quillfen {

class BattleWorld;

class RoundCountdownState : public SingletonState<BattleWorld, RoundCountdownState> {
public:
    static constexpr int DurationMs = 1250;
    void Enter(BattleWorld& world) override;
    void Execute(BattleWorld& world, int ms) override;
    void Exit(BattleWorld& world) override;
};

}  // namespace quillfen
