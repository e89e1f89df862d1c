// The pseudo-random chance rolls of battle roles (dodge, critical hit): every
// roll id counts its failures since its last success, and each failure raises
// the next roll's probability by the step of FloatCurveTable, so long streaks
// are rarer than with independent rolls.
//
// A manager singleton started last by GameBase. A role registers its two ids
// (its entity id + 100000000 for dodge, + 200000000 for critical) when it
// spawns and the battle world unregisters them when it removes the role.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "core/ManagerSingleton.h"

namespace quillfen {

class PseudoRandomRegistry : public ManagerSingleton<PseudoRandomRegistry> {
public:
    struct RollState {
        std::int32_t chance = 0;    // the percent of the last roll (or of the registration)
        std::int32_t failures = 0;  // consecutive failures since registration or the last success
    };

    PseudoRandomRegistry() { rolls_.reserve(1000); }

    // Adds the id with no failures; an id already there keeps its state.
    void Register(std::int32_t id, std::int32_t chance);
    void Unregister(std::int32_t id);
    // Rounds the percent half to even and rolls with it.
    bool Roll(std::int32_t id, float chancePercent);
    // One draw of the shared random source for a registered id; an unknown id
    // logs a warning, draws nothing and fails.
    bool Roll(std::int32_t id, std::int32_t chancePercent);

    // The id's state, or null when it is not registered.
    const RollState* Find(std::int32_t id) const;
    // Ids registered now.
    std::size_t Count() const { return rolls_.size(); }

private:
    std::unordered_map<std::int32_t, RollState> rolls_;
};

}  // namespace quillfen
