// CampRoles: what the area and strike skills ask of the fight beyond the
// opponents list: a copy of a camp's own roles, the draw of a role's allies,
// and an effect placed at a given pose. The world is the one the asking role
// was spawned into; the lists are copies, in the world's order, with roles
// that died since the world last cleared its lists still in them.
// Stateless; called by PoisonBullet, ShadowSteal and the landings of the shots.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Camp.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class RoleEntity;

class CampRoles {
public:
    using RoleList = std::vector<std::shared_ptr<RoleEntity>>;

    CampRoles() = delete;

    // For Player the player roles, for any other camp the monster roles; empty without a world.
    static RoleList GetRoles(const RoleEntity& asker, Camp camp);
    // The role first, then up to `count` others of its own camp, each drawn by a
    // uniform index (shared random, upper bound exclusive) over the candidates
    // left; dead roles still listed can be drawn. Only the role for a count of 0 or less.
    static RoleList PickRandomAllies(const std::shared_ptr<RoleEntity>& role, int count);
    // The effect through the battle's effect system; nothing without one.
    static void SpawnEffect(std::string_view path, engine::Vector3 position, engine::Quaternion rotation);
};

}  // namespace quillfen
