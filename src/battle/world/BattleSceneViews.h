// What the battle's projectiles read of the battle scene: the logic transforms of
// pooled views (their LogicGameObject, added when a view has none) and the battle
// world's two camps as collision roles. The battle scene root makes one of each and
// hands them to the projectile system, which keeps them weakly.
#pragma once

#include <memory>
#include <vector>

#include "battle/fx/IBattleRoles.h"
#include "battle/fx/ILogicViews.h"

namespace quillfen {

class BattleWorld;

class SceneLogicViews : public ILogicViews {
public:
    std::shared_ptr<ILogicTransform> GetOrAddLogicTransform(engine::Node& view) override;
};

class WorldCollisionRoles : public IBattleRoles {
public:
    explicit WorldCollisionRoles(const BattleWorld& world) : world_(&world) {}
    std::vector<std::shared_ptr<ICollisionRole>> GetPlayerRoles() const override;
    std::vector<std::shared_ptr<ICollisionRole>> GetMonsterRoles() const override;

private:
    const BattleWorld* world_;
};

}  // namespace quillfen
