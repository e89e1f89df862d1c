// Hands the end of the round to the battle world (BattleWorld::EndRound): the mode may end the run;
// otherwise the next setup or the fight rewards follow. A stateless singleton state of the battle
// world's round machine, entered and left through StateMachine::ChangeState.
#pragma once
#include "core/SingletonState.h"

namespace quillfen {

class BattleWorld;

class RoundOverState : public SingletonState<BattleWorld, RoundOverState> {
public:
    void Enter(BattleWorld& world) override;
    void Exit(BattleWorld& world) override;
};

}  // namespace quillfen
