// StrikeCommon: what the strike skills share at their attack point: the
// caster's living current target, the blow's amount, the round-the-caster test of the area
// strikes and the stun rider. Stateless; called by HeadStrike, PowerStrike,
// TearAttack, SoulTrans, DangerCut, DangerTail, HammerStrike, CycloneChop and
// DeathWave.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quillfen {

class RoleEntity;
class SkillBase;

class StrikeCommon {
public:
    StrikeCommon() = delete;

    static constexpr const char* StunBuffId = "StunBuff_1";

    // The owner's current target as it stands now; null when there is none or it has died.
    static std::shared_ptr<RoleEntity> LivingTarget(const SkillBase& skill);
    // The blow of a strike whose first two numbers are a base and an attack ratio:
    // base + the caster's attack scaled by the ratio, as it stands now.
    static float BlowAmount(const SkillBase& skill);
    // The roles of the caster's own side, a copy in the world's order (dead ones included).
    static std::vector<std::shared_ptr<RoleEntity>> OwnSide(const RoleEntity& caster);
    // Both roles stand on the board and the straight distance between their logic
    // positions is at most the radius. A role without a view has no place, so it is
    // never within reach (and a caster without one reaches nobody).
    static bool IsWithin(const RoleEntity& caster, const RoleEntity& role, float radius);
    // A stun time from seconds, in milliseconds rounded half to even.
    static std::int32_t StunMs(float seconds);
    // A fresh "StunBuff_1" for the role with that duration override (the row's own
    // duration when below 1). Without the row the factory has logged it and the role
    // is simply not stunned, so the strike goes on.
    static void Stun(RoleEntity& role, std::int32_t durationMs);
};

}  // namespace quillfen
