// The fight: starts the roles of both camps and the fight clock, steps every living and dying role
// each logic step, interpolates their views each frame, and moves to the settle state when a camp is
// empty or the fight time (GlobalCfg::FightTimeSeconds) has run out. A stateless singleton state of the battle world's round machine,
// entered and left through StateMachine::ChangeState.
#pragma once
#include "config/GlobalCfg.h"
#include "core/SingletonState.h"

namespace quillfen {

class BattleWorld;

class RoundFightState : public SingletonState<BattleWorld, RoundFightState> {
public:
    static constexpr int TimeLimitMs = GlobalCfg::FightTimeSeconds * 1000;
    void Enter(BattleWorld& world) override;
    void Execute(BattleWorld& world, int ms) override;
    void FrameExecute(BattleWorld& world, float seconds) override;
    void Exit(BattleWorld& world) override;
};

}  // namespace quillfen
