// ElectricGrenadeShot: one grenade of the ElectricGrenade, fixed at the
// attack point: the grenade (the centre of its blast), the blast radius and
// the damage worked out from the caster's attack of that moment. Owned by the
// grenade's arrival handler only; it keeps the skill and the grenade weakly.
#pragma once

#include <memory>

namespace quillfen {

class ElectricGrenade;
class RangeProjectileMotion;

class ElectricGrenadeShot {
public:
    // The blast: every living opponent of the caster within `radius` of the
    // grenade takes one hit of `damage`. The grenade's end effect does the rest.
    void OnArrive();

    std::weak_ptr<ElectricGrenade> skill;
    std::weak_ptr<RangeProjectileMotion> grenade;
    float radius = 0.0f;
    float damage = 0.0f;
};

}  // namespace quillfen
