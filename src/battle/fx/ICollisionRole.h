// A role as a straight projectile's sweep sees it: something with a body
// shape. The role entity implements it; the sweep hands the role itself (as
// std::shared_ptr<ICollisionRole>) to the launcher's contact handlers.
#pragma once

#include "battle/fx/collision/VCollisionShape.h"

namespace quillfen {

class ICollisionRole {
public:
    virtual ~ICollisionRole() = default;
    // The body shape, null only before the role's first spawn.
    virtual VCollisionShape* GetCollisionShape() = 0;
};

}  // namespace quillfen
