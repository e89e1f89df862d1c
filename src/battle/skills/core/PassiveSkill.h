// PassiveSkill: the base of the eight passive skills. A passive is never cast:
// it is switched on when each fight starts (Activate) and off whenever the
// role's abilities are cleared (Deactivate, also without an activation before
// it, also twice in a row), and in between it acts only through what its
// activation installed: handlers on the role's hooks or on its basic attack,
// or a property modifier.
//
// Subclasses are built by the skill factory under their class names and owned
// by the role's abilities as its special skill. A passive meets a bad entry of
// its parameter list by logging it and stopping the operation that read it,
// since its handlers run inside other roles' hits.
#pragma once

#include <memory>
#include <string_view>

#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillDataError.h"

namespace quillfen {

class PassiveSkill : public SkillBase, public std::enable_shared_from_this<PassiveSkill> {
public:
    PassiveSkill() { SetKind(SkillKind::passive); }

protected:
    // The owner's basic attack at this moment; null without owner or attack.
    SkillBase* OwnerAttackSkill() const;
    // The owner's current target at this moment (not necessarily the role just hit), or null.
    std::shared_ptr<RoleEntity> OwnerTarget() const;
    // Runs the operation; a SkillDataError it raises is logged with the operation's name and ends it.
    template <class Operation>
    void Guarded(std::string_view name, Operation&& operation) {
        try {
            operation();
        } catch (const SkillDataError& error) {
            ReportDataError(name, error);
        }
    }

private:
    void ReportDataError(std::string_view name, const SkillDataError& error) const;
};

}  // namespace quillfen
