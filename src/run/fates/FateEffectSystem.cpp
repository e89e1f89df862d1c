/*
 * Turns a fate's magic kind and value text into Power for roles of one camp. The value text is
 * parsed as a count, the camp's roles are filtered down to those worth charging, and that many are
 * drawn without repeats. Bad text or a missing battle world ends the call with a warning and no
 * change.
 */
#include "run/fates/FateEffectSystem.h"

#include <memory>
#include <optional>
#include <vector>

#include "battle/role/PropertyId.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/PassiveSkill.h"
#include "battle/world/BattleWorld.h"
#include "core/ConfigParse.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "FateEffectSystem";
}  // namespace

void FateEffectSystem::ApplyMagicEffect(Camp camp, std::int32_t kind, const std::string& value) {
    if (kind == ChargeKind) ChargeRandomRoles(camp, value);
}

void FateEffectSystem::ChargeRandomRoles(Camp camp, const std::string& countText) {
    const std::optional<std::int32_t> count = ConfigParse::TryParseInt(countText);
    if (!count) {
        engine::Log::Warning(
            Channel, "The number of roles to charge is not an integer: \"" + countText + "\"; nobody is charged");
        return;
    }
    const BattleWorld* world = GetContext() ? GetContext()->Get<BattleWorld>() : nullptr;
    if (!world) {
        engine::Log::Warning(Channel, "No battle world: nobody is charged");
        return;
    }
    std::vector<std::shared_ptr<RoleEntity>> candidates;
    for (const std::shared_ptr<RoleEntity>& role : world->GetRoles(camp)) {
        if (!role) continue;
        // A passive skill is never cast, so Power would be wasted on it.
        if (dynamic_cast<const PassiveSkill*>(role->GetAbilities().GetActiveSkill().get())) continue;
        candidates.push_back(role);
    }
    // The general source, not a seeded one of the run: the charge must not shift the run's draws.
    engine::RandomSource& random = engine::SharedRandom::Get();
    // The loop ends at the count or when no candidate is left: with a count of 3 and two
    // candidates both are charged and the third turn never runs. A count of zero or less charges
    // nobody.
    for (std::int32_t i = 0; i < *count && !candidates.empty(); ++i) {
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(candidates.size())));
        candidates[index]->GetProperties().AddCurrentValue(PropertyId::Power, ChargePower);
        // Taking the role out keeps it from being drawn twice. The later indices shift down by
        // one, which is why the next draw reads the size again.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace quillfen
