/*
 * Answers gem, level and experience questions from the player profile and passes changes on to
 * PlayerDataSystem, keeping no balance itself. Init must run first: it finds that system and fills
 * the level table, and Data throws while the pointer is missing. The table's values are running
 * totals, so span and progress subtract the row below. Gains are cut to what fits before they are
 * passed on.
 */
#include "meta/player/PlayerCurrencySystem.h"

#include <limits>
#include <stdexcept>

#include "config/PlayerExpCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "meta/player/PlayerDataSystem.h"

namespace quillfen {
namespace {

// Run rewards are moderate, but a saved total near the int limit must not wrap into a negative count.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(sum);
}

}  // namespace

void PlayerCurrencySystem::Init() {
    playerDataSystem_ = GetContext() ? GetContext()->Get<PlayerDataSystem>() : nullptr;
    if (!playerDataSystem_)
        throw std::logic_error("PlayerCurrencySystem needs the PlayerDataSystem registered before it");
    expTable_.clear();
    for (const PlayerExpCfg* row : ConfigTables::GetAll<PlayerExpCfg>()) {
        if (!row) continue;
        // A repeated level keeps its first row, the one the level rule meets first.
        if (!expTable_.emplace(row->level, row->exp).second)
            engine::Log::Warning(Channel, "PlayerExpCfg repeats level " + std::to_string(row->level));
    }
}

PlayerDataSystem& PlayerCurrencySystem::Data() const {
    if (!playerDataSystem_) throw std::logic_error("PlayerCurrencySystem used before Init");
    return *playerDataSystem_;
}

std::int32_t PlayerCurrencySystem::GetGems() const {
    return Data().GetProfile().gem;
}

std::int32_t PlayerCurrencySystem::GetLevel() const {
    return Data().GetProfile().level;
}

std::int32_t PlayerCurrencySystem::GetTalentPoints() const {
    return Data().GetProfile().talentPoint;
}

const std::int32_t* PlayerCurrencySystem::ExpOfLevel(std::int32_t level) const {
    const auto found = expTable_.find(level);
    return found == expTable_.end() ? nullptr : &found->second;
}

// With 100 in the row for level 1 and 300 for level 2, level 2 spans 300 - 100 = 200. Level 1 has
// no row below it and spans its full 100.
std::int32_t PlayerCurrencySystem::GetLevelExpSpan() const {
    const std::int32_t level = GetLevel();
    const std::int32_t* value = ExpOfLevel(level);
    if (!value) return 0;
    if (level < 2) return *value;
    const std::int32_t* below = ExpOfLevel(level - 1);
    return below ? *value - *below : *value;
}

std::int32_t PlayerCurrencySystem::GetLevelExpProgress() const {
    const std::int32_t level = GetLevel();
    const std::int32_t exp = Data().GetProfile().exp;
    if (level < 2) return exp;
    // At level 2 with 150 experience and 100 in the row for level 1, 50 have been gathered.
    const std::int32_t* below = ExpOfLevel(level - 1);
    return below ? exp - *below : exp;
}

void PlayerCurrencySystem::SpendGems(std::int32_t amount) {
    Data().SpendGems(amount);
}

void PlayerCurrencySystem::AddGems(std::int32_t amount) {
    const std::int32_t gems = GetGems();
    // Passes on just the part that fits, so the posted gem change matches the real one: at
    // 2147483640 gems, a gain of 100 becomes 7.
    Data().AddGems(SaturatingAdd(gems, amount) - gems);
}

void PlayerCurrencySystem::AddExp(std::int32_t amount) {
    // Read before the gain, because Data().AddExp recomputes the level; a jump from 3 to 5 then
    // grants 2 talent points.
    const std::int32_t oldLevel = GetLevel();
    const std::int32_t exp = Data().GetProfile().exp;
    Data().AddExp(SaturatingAdd(exp, amount) - exp);
    const std::int32_t newLevel = GetLevel();
    if (oldLevel < newLevel) Data().AddTalentPoints(newLevel - oldLevel);
}

}  // namespace quillfen
