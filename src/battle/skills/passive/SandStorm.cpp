/*
 * Turns the owner's loss of its last Health into one area hit on nearby opponents. Activation
 * hooks onHealthDepleted and arms the skill by clearing triggered; OnHealthDepleted sets the flag
 * before it does anything else, so a further event finds nothing to do until the next activation.
 */
#include "battle/skills/passive/SandStorm.h"

#include <optional>

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void SandStorm::Activate() {
    PassiveSkill::Activate();
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) {
        owner->onHealthDepleted.Add(Delegate<void()>(this, &SandStorm::OnHealthDepleted));
    }
    triggered = false;
}

void SandStorm::Deactivate() {
    PassiveSkill::Deactivate();
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) {
        owner->onHealthDepleted.Remove(Delegate<void()>(this, &SandStorm::OnHealthDepleted));
    }
    // Left as spent, so a depletion event that still reaches the skill after this does nothing.
    triggered = true;
}

void SandStorm::OnHealthDepleted() {
    if (triggered) return;
    // Disarmed before any damage: a victim's answer that reaches this role again finds it spent.
    triggered = true;
    Guarded("SandStorm blast", [this] {
        const std::shared_ptr<RoleEntity> owner = GetOwner();
        if (!owner) return;
        const float flat = SkillParams::Float(*this, 0);
        const float perHealth = SkillParams::Float(*this, 1);
        // This is the maximum, as the current Health has just run out. With 50 flat, 0.2 per point
        // and a maximum of 1000, each victim is dealt 250.
        const float maxHealth = owner->GetPropertyValue(PropertyId::Health);
        const float radius = SkillParams::Float(*this, 2);
        SkillQueries::SpawnEffectAt(GetCastEffectPath(), *owner);
        PlayCastSound();
        const float amount = flat + perHealth * maxHealth;
        const std::optional<engine::Vector3> centre = SkillQueries::PositionOf(*owner);
        if (!centre) return;
        for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
            if (!role || role->IsDead()) continue;
            const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
            if (!position) continue;
            // The negated test also skips a role whose distance is not a number; one exactly at
            // the radius is hit.
            if (!(engine::Vector3::Distance(*position, *centre) <= radius)) continue;
            role->TakeDamage(CreateDamageInfo(amount));
        }
    });
}

}  // namespace quillfen
