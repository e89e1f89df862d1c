/*
 * Turns an observed event into a role to strike and a damage record to strike it with.
 * ChooseTarget resolves the sender's id through the owner's world, filters it by camp and picks
 * one of three roles; MakeDamage then reads the owner's properties as they stand at the call.
 * MakeDamage indexes the row's value list without looking at its size, so HasEntries has to have
 * accepted the row before the buff starts to answer events.
 */
#include "battle/buffs/triggered/ObserverReaction.h"

#include <string>

#include "battle/role/BattleRuntime.h"
#include "battle/role/BuffBase.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "config/BuffCfg.h"
#include "config/ObserverData.h"
#include "core/EntityManager.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

// The role the world's entity registry holds under the id, or null. Every
// battle world is also the registry of its entities.
std::shared_ptr<RoleEntity> RoleOfWorld(const RoleEntity& owner, std::int32_t id) {
    // A cross-cast from the world interface to the registry. For an owner in no battle the cast of
    // a null pointer gives null, so the lookup ends in null instead of a crash.
    const auto* entities = dynamic_cast<const EntityManager*>(owner.GetBattleWorld());
    return entities ? std::dynamic_pointer_cast<RoleEntity>(entities->GetEntity(id)) : nullptr;
}

// Compares the camp of the sender, not of the role the event is about. Self passes unchecked
// because ObserverShoot registers such a row for the owner's id alone. Ally also lets the owner's
// own events through, as its camp equals itself.
bool PassesSource(ObserverSource source, const RoleEntity& owner, const RoleEntity& sender) {
    switch (source) {
        case ObserverSource::Self:
        case ObserverSource::Any:
            return true;
        case ObserverSource::Ally:
            return sender.GetCamp() == owner.GetCamp();
        case ObserverSource::Enemy:
            return sender.GetCamp() != owner.GetCamp();
    }
    return false;  // a source outside the four answers nothing
}

}  // namespace

std::shared_ptr<RoleEntity> ObserverReaction::ChooseTarget(const std::shared_ptr<RoleEntity>& owner,
                                                           const ObserverData& data, std::int32_t senderId,
                                                           const std::shared_ptr<GameEntity>& about) {
    const std::shared_ptr<RoleEntity> sender = RoleOfWorld(*owner, senderId);
    const std::shared_ptr<RoleEntity> aboutRole = std::dynamic_pointer_cast<RoleEntity>(about);
    if (!sender || !aboutRole) return nullptr;
    if (!PassesSource(data.observerSource, *owner, *sender)) return nullptr;

    // If the owner lands a critical hit on a monster, Target gives the monster, while Source and
    // Self both give the owner. If an ally lands it, Source gives that ally.
    std::shared_ptr<RoleEntity> target;
    switch (data.targetType) {
        case TargetType::Target:
            target = aboutRole;
            break;
        case TargetType::Source:
            target = sender;
            break;
        default:  // Self, Default and anything else: the owner
            target = owner;
            break;
    }
    // Checked before the sound, so that an event refused for a dead target stays silent.
    if (target->IsDead()) return nullptr;
    PlaySound(data.triggerSound);
    return target;
}

std::shared_ptr<DamageInfo> ObserverReaction::MakeDamage(const std::shared_ptr<RoleEntity>& owner, const BuffCfg& cfg) {
    const ObserverData& data = *cfg.observer;
    auto damage = std::make_shared<DamageInfo>(owner);
    damage->damageType = static_cast<DamageType>(cfg.damageType);
    // With values 20 and 0.5 and an attack of 100, the amount is 20 + 100 x 0.5 = 70.
    damage->amount = owner->GetProperties().ScaleByAttack(data.floatParams[0], data.floatParams[1]);
    damage->ignore = owner->GetPropertyValue(PropertyId::Ignore);
    damage->ignorePerc = owner->GetPropertyValue(PropertyId::IgnorePerc);
    return damage;
}

// Both lists must reach the count: with 3, indexes 0 to 2 exist in each. Longer lists pass.
bool ObserverReaction::HasEntries(const BuffBase& buff, const ObserverData& data, std::size_t count) {
    if (data.floatParams.size() >= count && data.stringParams.size() >= count) return true;
    engine::Log::Error("Buff", "Buff " + buff.GetId() + " of class " + buff.GetCfg().className + " needs " +
                                   std::to_string(count) + " values and " + std::to_string(count) +
                                   " resources in its observer cells; it answers no event");
    return false;
}

void ObserverReaction::PlaySound(std::string_view name) {
    if (!IsBlank(name)) BattleRuntime::PlaySoundWithCooldown(name, SoundCooldown);
}

bool ObserverReaction::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

}  // namespace quillfen
