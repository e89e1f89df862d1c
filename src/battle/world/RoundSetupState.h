// The first round state: closes the last round's screens, puts the player's roles back on their cells,
// clears the enemy cells, spawns the next queued wave and numbers every role's start; after 1250 ms it
// moves to the wait. A stateless singleton state of the battle world's round machine, entered and left
// through StateMachine::ChangeState.
#pragma once
#include "core/SingletonState.h"

namespace quillfen {

class BattleWorld;

class RoundSetupState : public SingletonState<BattleWorld, RoundSetupState> {
public:
    static constexpr int DurationMs = 1250;
    void Enter(BattleWorld& world) override;
    void Execute(BattleWorld& world, int ms) override;
    void Exit(BattleWorld& world) override;
};

}  // namespace quillfen
