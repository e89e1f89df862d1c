// ThunderStrike: the active skill that starts a timer of timed strikes at its
// attack point: every parameter 1 seconds, parameter 2 times, one role of
// the opposing camp drawn at random takes parameter 3 + Attack x (1 +
// AttackPerc) x parameter 4, a tenth more for every strike that role took
// since the skill's last attack point. The counts and the camp belong to the
// skill, so a new cast restarts the growth for every sequence still running.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "battle/skills/core/ActionSkill.h"
#include "core/Camp.h"

namespace quillfen {

class RoleEntity;

class ThunderStrike : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "ThunderStrike";
    static constexpr std::string_view ParamPattern = "-fiff";
    // A repeated strike deals this share of the base more per earlier strike, without a cap.
    static constexpr float GrowthPerStrike = 0.1f;

    using HitCounts = std::map<std::weak_ptr<RoleEntity>, int, std::owner_less<std::weak_ptr<RoleEntity>>>;

    void OnAttackPoint() override;
    // One strike of a running sequence.
    void OnPulse();

    // Test seam: the skill's tests read the strikes per role since the last attack point; none before the first.
    const std::optional<HitCounts>& GetHitCounts() const { return hitCounts; }

private:
    std::optional<HitCounts> hitCounts;
    Camp casterCamp = Camp::None;
};

}  // namespace quillfen
