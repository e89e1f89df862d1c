// The battle's spawner of visual effects. Effects are pooled scene objects
// made from a resource path: the system takes one from the pool, hangs it
// under the root "Effect Parent", places it, advances its EffectHandler on
// every 33 ms logic step and gives it back to the pool once the handler
// reports itself removed. Battle logic never reads effects back. Registered
// in the battle container after the battle world and before the projectiles, under
// its own name, where the role layer finds it as its IEffectSystem.
//
// A path with no prefab spawns nothing and the spawn returns no handler;
// every caller copes with that.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fx/ILogicTransform.h"
#include "battle/fx/effects/EffectHandler.h"
#include "battle/role/IEffectSystem.h"
#include "core/GameSystem.h"
#include "core/IInitSystem.h"
#include "core/ILogicTickSystem.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {
class Scene;
}

namespace quillfen {

class EffectSystem : public GameSystem,
                     public IInitSystem,
                     public ILogicTickSystem,
                     public IEffectSystem,
                     public std::enable_shared_from_this<EffectSystem> {
public:
    static constexpr std::string_view ClassName = "EffectSystem";
    static constexpr float kAddedHandlerLife = 1.5f;

    using HandlerRef = engine::ComponentRef<EffectHandler>;

    // The scene the root is made in; without one the system keeps the root itself.
    void SetScene(engine::Scene* scene) { scene_ = scene; }

    // Makes "Effect Parent" when there is none (or it was destroyed).
    void Init() override;
    void LogicTick(int ms) override;
    void LateLogicTick() override {}

    // At a world position and rotation; the handle is the effect's EffectHandler (null when none was spawned).
    // Also what roles, skills and buffs call through IEffectSystem.
    std::shared_ptr<IEffectHandler> SpawnEffect(std::string_view path, engine::Vector3 position,
                                                engine::Quaternion rotation) override;
    // At the logic pose of a battle object (not the pose being drawn).
    HandlerRef SpawnEffect(const std::string& path, const ILogicTransform& at);
    // At the world pose of any scene object; also what a model's effect points call through IEffectSystem.
    std::shared_ptr<IEffectHandler> SpawnAtObject(std::string_view path, const engine::Node& at) override;

    // The live effects, in update order.
    const std::vector<HandlerRef>& Effects() const { return effects_; }
    // Test seam: the effect tests check where a spawn is parented.
    engine::Node* EffectParent() const { return effectParent_.Get(); }

private:
    HandlerRef CreateEffect(std::string_view path);
    HandlerRef SpawnAt(std::string_view path, engine::Vector3 position, engine::Quaternion rotation);

    std::vector<HandlerRef> effects_;
    engine::NodeHandle effectParent_;
    engine::Node::Ptr ownedRoot_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace quillfen
