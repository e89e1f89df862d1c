/*
 * Keeps the honor's equipment ids and hands them out to the monster roles whenever round set-up
 * ends. For each id the roles are drawn in random order without repeats, and the first one that
 * accepts ends the search for that id.
 */
#include "run/honors/EquipRandomEnemiesEffect.h"

#include <algorithm>

#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IEquipmentActions.h"
#include "battle/world/RoundEventKeys.h"
#include "core/ISystemContainer.h"
#include "engine/core/Random.h"

namespace quillfen {

void EquipRandomEnemiesEffect::Apply(const std::vector<std::int32_t>& effectValues,
                                     const std::vector<std::string>& effectIds, RewardType rewardType,
                                     const std::vector<std::int32_t>& rewardValues,
                                     const std::vector<std::string>& rewardIds) {
    HonorEffectBase::Apply(effectValues, effectIds, rewardType, rewardValues, rewardIds);
    equipmentIds = effectIds;
    EventCenter::Instance().AddListener(RoundEventKeys::RoundSetupEnded, this, &EquipRandomEnemiesEffect::OnEnemiesPlaced);
}

void EquipRandomEnemiesEffect::Release() {
    EventCenter::Instance().RemoveListener(RoundEventKeys::RoundSetupEnded, this, &EquipRandomEnemiesEffect::OnEnemiesPlaced);
}

void EquipRandomEnemiesEffect::OnEnemiesPlaced() {
    ISystemContainer* context = Context();
    if (!context) return;
    BattleWorld* world = context->Get<BattleWorld>();
    IEquipmentActions* equipment = context->Get<IEquipmentActions>(IEquipmentActions::RegisteredName);
    if (!world || !equipment) return;
    // A copy: equipping must not change the list walked.
    const auto enemies = world->monsterRoles;
    const auto count = static_cast<std::int32_t>(enemies.size());
    for (const std::string& id : equipmentIds) {
        // Starts empty for each id, so a role that took one piece may be drawn again for the next,
        // and an id listed twice is handed out twice.
        std::vector<std::int32_t> tried;
        // Stops once every index has been tried, which also keeps the inner draw from looping
        // without end. With three enemies that all refuse, the id is dropped after three tries;
        // with no enemies nothing is drawn.
        while (static_cast<std::int32_t>(tried.size()) < count) {
            std::int32_t k = 0;
            do {
                k = engine::SharedRandom::Get().Range(0, count);
            } while (std::find(tried.begin(), tried.end(), k) != tried.end());
            tried.push_back(k);
            const auto& role = enemies[static_cast<std::size_t>(k)];
            if (role && equipment->EquipNew(*role, id, -1)) break;
        }
    }
}

}  // namespace quillfen
