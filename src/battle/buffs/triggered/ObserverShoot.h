// ObserverShoot: a stat-modifier buff that also watches the battle's critical
// hits or dodged attacks (its row's observer cells say which, and whose) and
// answers each one with a homing shot from its owner at the chosen role. The
// damage, prepared at the launch from the owner's attack, lands with an
// effect and a sound when the shot arrives, also when the buff has ended or
// its owner has died meanwhile. A row without observer cells makes it a
// plain PropertyChange.
//
// Built by the buff factory under its class name; owned by its role's buff
// list. Its registration sits on the battle world's dispatcher from OnAdd
// until it is removed; each shot's arrival handler owns what that shot needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/buffs/triggered/ObserverPropertyChange.h"

namespace quillfen {

class BuffCfg;
class DamageInfo;
class RoleTransformLink;

class ObserverShoot : public ObserverPropertyChange {
public:
    static constexpr std::string_view ClassName = "ObserverShoot";
    // World units per second.
    static constexpr float ShotSpeed = 7.0f;

    // What one shot carries from its launch to its arrival.
    struct Shot {
        const BuffCfg* cfg = nullptr;  // the row of the buff that fired it
        std::weak_ptr<RoleEntity> target;
        std::shared_ptr<RoleTransformLink> aim;  // the target's pose, remembered when its view goes
        std::shared_ptr<DamageInfo> damage;
    };

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The answer to one event raised on the sender, with the role hit or the role that dodged.
    void OnObserved(std::int32_t senderId, const std::shared_ptr<GameEntity>& about);
    // The shot has reached its target: the damage, the effect, the sound.
    static void OnShotArrived(const Shot& shot);
};

}  // namespace quillfen
