// Saves the whole battle runtime (systems, frame numbers, text lookup, sound
// player, card maker) when it is made, starts from no battle, and puts the
// saved runtime back when it goes. Fixtures that stand in for a battle scene
// hold one, then install their own systems and hooks freely.
#pragma once

#include <utility>

#include "battle/role/BattleRuntime.h"

namespace quillfen::test {

class ScopedBattleRuntime {
public:
    ScopedBattleRuntime() : saved_(BattleRuntime::Save()) { BattleRuntime::Reset(); }
    ~ScopedBattleRuntime() { BattleRuntime::Restore(std::move(saved_)); }
    ScopedBattleRuntime(const ScopedBattleRuntime&) = delete;
    ScopedBattleRuntime& operator=(const ScopedBattleRuntime&) = delete;

private:
    BattleRuntime::Saved saved_;
};

}  // namespace quillfen::test
