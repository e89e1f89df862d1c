// HowitzerShell: one shell of the Howitzer, fixed at the attack point: the
// target it is lobbed at (the centre of the blast), the blast radius and the
// damage worked out from the caster's attack of that moment. Owned by the
// shell's arrival handler only, so it lives as long as the shell flies; it
// keeps the skill, the target and the shell weakly.
#pragma once

#include <memory>

namespace quillfen {

class Howitzer;
class RangeProjectileMotion;
class RoleEntity;

class HowitzerShell {
public:
    // The blast: every living opponent of the caster within `radius` of the
    // target takes one hit of `damage`; then one hit effect at the target and the hit sound.
    void OnArrive();

    std::weak_ptr<Howitzer> skill;
    std::weak_ptr<RoleEntity> target;
    float radius = 0.0f;
    float damage = 0.0f;
    // The shell in flight: its target link still knows where a target that left the board stood.
    std::weak_ptr<RangeProjectileMotion> shell;
};

}  // namespace quillfen
