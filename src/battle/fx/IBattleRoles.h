// The battle world's two role lists as the projectile sweep reads them. The
// battle world implements it; the projectile system holds it weakly.
#pragma once

#include <memory>
#include <vector>

#include "battle/fx/ICollisionRole.h"

namespace quillfen {

class IBattleRoles {
public:
    virtual ~IBattleRoles() = default;
    // The roles of camp Player in the fight, in list order (a copy to walk).
    virtual std::vector<std::shared_ptr<ICollisionRole>> GetPlayerRoles() const = 0;
    // The roles of camp Monster, likewise.
    virtual std::vector<std::shared_ptr<ICollisionRole>> GetMonsterRoles() const = 0;
};

}  // namespace quillfen
