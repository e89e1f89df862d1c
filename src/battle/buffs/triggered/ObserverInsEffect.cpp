/*
 * Answers an observed event with damage, an effect and a sound, all described by the buff's row.
 * OnAdd registers only when the row's observer data passes the entry check, and OnObserved relies
 * on that check when it indexes the strings.
 */
#include "battle/buffs/triggered/ObserverInsEffect.h"

#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/buffs/triggered/ObserverReaction.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillQueries.h"
#include "config/BuffCfg.h"

namespace quillfen {

namespace {

// Covers the indexes OnObserved reads, 0 for the effect and 1 for the sound; reading a further
// entry means raising this too.
constexpr std::size_t EntriesRead = 2;

}  // namespace

void ObserverInsEffect::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    PropertyChange::OnAdd(role);
    // A row that fails here still keeps its modifier; the buff just never answers.
    if (!role || !cfg->observer || !ObserverReaction::HasEntries(*this, *cfg->observer, EntriesRead)) return;
    const ObserverData& data = *cfg->observer;
    Observe(this, *role, static_cast<std::int32_t>(data.observerType), data.observerSource == ObserverSource::Self);
}

void ObserverInsEffect::OnObserved(std::int32_t senderId, const std::shared_ptr<GameEntity>& about) {
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner || !cfg->observer) return;
    const ObserverData& data = *cfg->observer;
    const std::shared_ptr<RoleEntity> target = ObserverReaction::ChooseTarget(owner, data, senderId, about);
    if (!target) return;
    // The steps share one guard, so an exception from the damage also skips the effect and the
    // sound.
    BuffHandlerGuard::Run(*this, "answer", [&] {
        target->TakeDamage(ObserverReaction::MakeDamage(owner, *cfg));
        // Also on a role the answer killed: it still stands there.
        SkillQueries::SpawnEffectAt(data.stringParams[0], *target);
        ObserverReaction::PlaySound(data.stringParams[1]);
    });
}

}  // namespace quillfen
