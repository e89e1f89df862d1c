/*
 * Stores a buff id, a target count and a strength when the honor is applied, then buffs monster
 * roles each time the fight-started event arrives. The handler checks the world, the enemy list
 * and the buff row before it makes anything, and MakeBuff builds a separate buff for each target
 * with the strength written into it.
 */
#include "run/honors/BuffRandomEnemiesEffect.h"

#include <algorithm>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "config/BuffCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "Honor";

}  // namespace

void BuffRandomEnemiesEffect::Apply(const std::vector<std::int32_t>& effectValues,
                                    const std::vector<std::string>& effectIds, RewardType rewardType,
                                    const std::vector<std::int32_t>& rewardValues,
                                    const std::vector<std::string>& rewardIds) {
    HonorEffectBase::Apply(effectValues, effectIds, rewardType, rewardValues, rewardIds);
    // Returning before the listener is added leaves listening false, so a later Release has
    // nothing to undo.
    if (effectIds.empty() || effectValues.size() < 2) {
        engine::Log::Warning(Channel, "A buff honor needs a buff id and two values; it gives nothing");
        return;
    }
    buffId = effectIds[0];
    targetCount = effectValues[0];
    strength = effectValues[1];
    EventCenter::Instance().AddListener(RoundEventKeys::FightStarted, this, &BuffRandomEnemiesEffect::OnFightStart);
    listening = true;
}

void BuffRandomEnemiesEffect::Release() {
    if (!listening) return;
    EventCenter::Instance().RemoveListener(RoundEventKeys::FightStarted, this, &BuffRandomEnemiesEffect::OnFightStart);
    listening = false;
}

std::shared_ptr<BuffBase> BuffRandomEnemiesEffect::MakeBuff() const {
    std::shared_ptr<BuffBase> buff = BuffBase::Create(buffId);
    if (!buff) return nullptr;
    // Only a row with a modifier names a property to overwrite; without one the buff goes out as
    // it was created, and the strength is not used.
    if (const auto& modifier = buff->GetCfg().properties)
        buff->SetPropertyData(static_cast<PropertyId>(modifier->propertyId), static_cast<float>(strength));
    return buff;
}

void BuffRandomEnemiesEffect::OnFightStart() {
    ISystemContainer* context = Context();
    BattleWorld* world = context ? context->Get<BattleWorld>() : nullptr;
    if (!world) return;
    // A copy: a buff's add hook must not change the list walked.
    const auto enemies = world->monsterRoles;
    if (enemies.empty()) return;
    const BuffCfg* row = ConfigTables::Get<BuffCfg>(buffId);
    if (!row) {
        // Every buff of the firing would fail alike: one message, no buffs.
        engine::Log::Error(Channel, "Buff cfg not found with id " + buffId);
        return;
    }
    if (!row->properties)
        engine::Log::Warning(Channel, "Buff " + buffId + " has no modifier to carry the honor's strength");
    const auto count = static_cast<std::int32_t>(enemies.size());
    if (targetCount < 1) {
        for (const auto& role : enemies) {
            if (!role) continue;
            if (auto buff = MakeBuff()) role->AddBuff(buff);
        }
        return;
    }
    std::vector<std::int32_t> chosen;
    // The cap keeps the draw below from running forever: there is always an index not yet chosen.
    // With targetCount 5 and three enemies, three turns run and each enemy is chosen once.
    for (std::int32_t i = 0; i < std::min(targetCount, count); ++i) {
        std::shared_ptr<BuffBase> buff = MakeBuff();
        std::int32_t k = 0;
        do {
            // The draw is used directly as an index, so it has to stay within 0 to count - 1; the
            // empty list was turned away earlier.
            k = engine::SharedRandom::Get().Range(0, count);
        } while (std::find(chosen.begin(), chosen.end(), k) != chosen.end());
        chosen.push_back(k);
        const auto& role = enemies[static_cast<std::size_t>(k)];
        // An empty slot still uses up its turn, so fewer than targetCount roles may get a buff.
        if (role && buff) role->AddBuff(buff);
    }
}

}  // namespace quillfen
