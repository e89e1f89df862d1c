// SkillQueries: what the skills ask of the fight around a role: the roles of
// the other side (a copy, in the world's order, dead ones included until the
// world clears them) and the logic positions of roles on the board. The world
// is the one the role was spawned into. Stateless; called by the splash, the
// bounce, the death blast and the soul fire.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Camp.h"
#include "engine/math/Vector.h"

namespace quillfen {

class RoleEntity;

class SkillQueries {
public:
    SkillQueries() = delete;

    // For Player the monster roles, for any other camp the player roles; empty without a world.
    static std::vector<std::shared_ptr<RoleEntity>> GetOpponents(const RoleEntity& role, Camp camp);
    // The logic position of the role's view; none when it has no view.
    static std::optional<engine::Vector3> PositionOf(const RoleEntity& role);
    static bool HasView(const RoleEntity& role);
    // Present and not dead.
    static bool IsAlive(const std::shared_ptr<RoleEntity>& role);
    // Spawns the effect through the battle's effect system at the logic pose of
    // the role's view; nothing for no path ("" or the tables' "0"), a role without a view or a
    // battle without an effect system.
    static void SpawnEffectAt(std::string_view path, const RoleEntity& role);
};

}  // namespace quillfen
