/*
 * Takes an average health and an average attack over the roles of both camps each time the
 * countdown ends, and keeps them as the two modifiers. Init and Destroy must pair up, since the
 * listener is registered with this object's address.
 */
#include "run/fates/DotModifierSystem.h"

#include <vector>

#include "battle/role/PropertyId.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "core/Camp.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"

namespace quillfen {

void DotModifierSystem::Init() {
    EventCenter::Instance().AddListener(RoundEventKeys::CountdownEnded, this, &DotModifierSystem::OnCountdownEnd);
}

void DotModifierSystem::Destroy() {
    EventCenter::Instance().RemoveListener(RoundEventKeys::CountdownEnded, this, &DotModifierSystem::OnCountdownEnd);
}

void DotModifierSystem::OnCountdownEnd() {
    const BattleWorld* world = GetContext() ? GetContext()->Get<BattleWorld>() : nullptr;
    if (!world) {
        engine::Log::Warning("DotModifierSystem", "No battle world to take the averages from; values kept");
        return;
    }
    std::vector<std::shared_ptr<RoleEntity>> roles = world->GetRoles(Camp::Player);
    const std::vector<std::shared_ptr<RoleEntity>> monsters = world->GetRoles(Camp::Monster);
    roles.insert(roles.end(), monsters.begin(), monsters.end());
    // With no roles the division below would be by zero; the previous values stay.
    if (roles.empty()) return;

    float healthSum = 0.0f;
    float attackSum = 0.0f;
    for (const std::shared_ptr<RoleEntity>& role : roles) {
        if (!role) continue;
        healthSum += role->GetPropertyValue(PropertyId::Health);
        const float attack = role->GetPropertyValue(PropertyId::Attack);
        const float scale = role->GetPropertyValue(PropertyId::AttackPerc) + 1.0f;
        // The percentage is a fraction on top of 1: attack 50 with 0.2 adds 60.
        attackSum += attack * scale;
    }
    const auto count = static_cast<float>(roles.size());
    // Both camps share one average: one player at 100 and three monsters at 200 give 175, not 150.
    firstModifier_ = healthSum / count;
    secondModifier_ = attackSum / count;
}

}  // namespace quillfen
