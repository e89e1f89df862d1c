/*
 * Keeps one RollState per id in a hash map and settles a roll by comparing one random draw with a
 * threshold that grows with the stored failures. Both Roll overloads end in the integer one, the
 * only place here that changes the count of a registered id. Unregister drops the count, so an id
 * registered again starts from zero.
 */
#include "core/PseudoRandomRegistry.h"

#include <limits>
#include <string>

#include "core/FloatCurveTable.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

void PseudoRandomRegistry::Register(std::int32_t id, std::int32_t chance) {
    rolls_.try_emplace(id, RollState{chance, 0});
}

void PseudoRandomRegistry::Unregister(std::int32_t id) {
    rolls_.erase(id);
}

bool PseudoRandomRegistry::Roll(std::int32_t id, float chancePercent) {
    return Roll(id, FloatRounding::RoundHalfEvenToInt(chancePercent));
}

bool PseudoRandomRegistry::Roll(std::int32_t id, std::int32_t chancePercent) {
    const auto it = rolls_.find(id);
    if (it == rolls_.end()) {
        engine::Log::Warning("PseudoRandom", "伪随机ID未注册! " + std::to_string(id));
        return false;
    }
    const std::int32_t failures = it->second.failures;
    // A chance of 0 fails for ever; the count stops at its maximum instead of wrapping.
    const std::int32_t attempt = failures < std::numeric_limits<std::int32_t>::max() ? failures + 1 : failures;
    const float step = FloatCurveTable::Get(chancePercent);
    const float draw = engine::SharedRandom::Get().Value();
    // With a step of 0.1 and two stored failures, attempt is 3 and a draw below 0.3 succeeds.
    const bool success = draw < step * static_cast<float>(attempt);
    // A changed percent takes effect in this very roll but keeps the failures gathered under the
    // old one.
    it->second = RollState{chancePercent, success ? 0 : attempt};
    return success;
}

const PseudoRandomRegistry::RollState* PseudoRandomRegistry::Find(std::int32_t id) const {
    const auto it = rolls_.find(id);
    return it == rolls_.end() ? nullptr : &it->second;
}

}  // namespace quillfen
