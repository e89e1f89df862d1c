// The trigger volume of a skill: a UnitTrigger with nothing of its own.
#pragma once
#include "battle/world/UnitTrigger.h"

namespace quillfen {

class SkillTrigger : public UnitTrigger {
public:
    std::string_view TypeName() const override { return "SkillTrigger"; }
};

}  // namespace quillfen
