// Settles the fight (BattleWorld::CheckBattleOver), waits 2500 ms, lets the new-player reward track
// step in, then moves to round over. A stateless singleton state of the battle world's round machine,
// entered and left through StateMachine::ChangeState.
#pragma once
#include "core/SingletonState.h"

namespace quillfen {

class BattleWorld;

class RoundSettleState : public SingletonState<BattleWorld, RoundSettleState> {
public:
    static constexpr int DurationMs = 2500;
    void Enter(BattleWorld& world) override;
    void Execute(BattleWorld& world, int ms) override;
    void Exit(BattleWorld& world) override;
};

}  // namespace quillfen
