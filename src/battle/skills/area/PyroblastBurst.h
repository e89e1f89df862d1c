// PyroblastBurst: the burst of one Pyroblast mark, fixed at the cast: the
// marked role (the centre, never hit itself), the burst damage, radius and
// effect, and whether it has gone off. Owned by the handler in the mark's
// deathAction only; it keeps the skill and the marked role weakly.
#pragma once

#include <memory>
#include <string>

namespace quillfen {

class Pyroblast;
class RoleEntity;

class PyroblastBurst {
public:
    // Once only: the hit sound, the burst effect at the marked role, and a hit
    // of `burstDamage` on every other living opponent of the caster strictly
    // within `burstRadius` of it.
    void Detonate();

    std::weak_ptr<Pyroblast> skill;
    std::weak_ptr<RoleEntity> markedRole;
    bool fired = false;
    std::string burstEffectPath;
    float burstRadius = 0.0f;
    float burstDamage = 0.0f;
};

}  // namespace quillfen
