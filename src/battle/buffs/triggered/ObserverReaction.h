// ObserverReaction: what the answering observer buffs (ObserverInsEffect,
// ObserverShoot) share: whether an event passes the row's source filter and
// whom the answer strikes, the trigger sound, the damage record built from the
// owner's attack, and the check that a row gives the list entries its class
// reads. Stateless.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace quillfen {

class BuffBase;
class BuffCfg;
class DamageInfo;
class GameEntity;
class ObserverData;
class RoleEntity;

class ObserverReaction {
public:
    ObserverReaction() = delete;

    // The replay cooldown of every sound an observer plays, in seconds.
    static constexpr float SoundCooldown = 0.2f;

    // The role the answer to the event strikes, or null when the event is not
    // answered: its sender is no role of the owner's world, the entity it is
    // about is no role, the source filter refuses it or the chosen role is dead. An
    // answered event plays the row's trigger sound.
    static std::shared_ptr<RoleEntity> ChooseTarget(const std::shared_ptr<RoleEntity>& owner, const ObserverData& data,
                                                    std::int32_t senderId, const std::shared_ptr<GameEntity>& about);
    // values[0] + the owner's attack x values[1], of the row's damage type, with
    // the owner's Ignore and IgnorePerc of this moment.
    static std::shared_ptr<DamageInfo> MakeDamage(const std::shared_ptr<RoleEntity>& owner, const BuffCfg& cfg);
    // False, with an error naming the buff, when the row's record has fewer
    // values or resources than the class reads.
    static bool HasEntries(const BuffBase& buff, const ObserverData& data, std::size_t count);
    // Plays the sound with the observers' cooldown unless the name is empty or white space.
    static void PlaySound(std::string_view name);
    static bool IsBlank(std::string_view text);
};

}  // namespace quillfen
