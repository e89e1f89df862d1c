// The trigger volume of a role: a UnitTrigger that knows the role it belongs to.
#pragma once
#include <memory>

#include "battle/world/UnitTrigger.h"

namespace quillfen {

class RoleEntity;

class RoleTrigger : public UnitTrigger {
public:
    std::weak_ptr<RoleEntity> Role;
    std::string_view TypeName() const override { return "RoleTrigger"; }
};

}  // namespace quillfen
