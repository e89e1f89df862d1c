// Saves the battle runtime's card maker when it is made, starts from none, and
// puts the saved one back when it goes. Fixtures that stand in for a bench
// screen hold one, then install their own freely. (The running battle's
// container and clock need no guard: a BattleRuntime::Binding puts the one
// before it back when it goes.)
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
