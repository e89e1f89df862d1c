/*
 * Routes a model's animation events to the role, the string delegate or the effect system.
 * OnAnimationEvent picks the route by event name. The role is held weakly, so events that arrive
 * after it is gone send no telegram.
 */
#include "battle/world/AnimCaller.h"

#include "battle/role/BattleRuntime.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/RoleEntity.h"
#include "core/EventIds.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

namespace {

// A handle to a node outside the cloned tree is not in the map and keeps its target.
void Remap(engine::NodeHandle& handle, const engine::CloneMap& map) {
    const auto it = map.find(handle.Get());
    if (it != map.end()) handle = it->second->Handle();
}

}  // namespace

// The copied handles still point at the source model's nodes until OnCloned remaps them;
// StrDelegate starts empty too.
std::shared_ptr<engine::Component> AnimCaller::Clone() const {
    auto copy = std::make_shared<AnimCaller>();
    copy->EffectPairs = EffectPairs;
    copy->EffectPoints = EffectPoints;
    return copy;
}

void AnimCaller::OnCloned(const engine::CloneMap& map) {
    for (EffectPair& pair : EffectPairs) Remap(pair.Pos, map);
    for (engine::NodeHandle& point : EffectPoints) Remap(point, map);
}

void AnimCaller::BindReferences(engine::PrefabReferences& references) {
    if (references.Has("EffectPoints")) references.BindList("EffectPoints", EffectPoints);
}

void AnimCaller::AnimCall(const std::string& name) {
    // Code 0 means "no telegram": any other name goes to StrDelegate alone.
    const int code = name == "AttackPoint" ? EventIds::AttackPoint : name == "ActionDone" ? EventIds::ActionDone : 0;
    if (code != 0) {
        const std::shared_ptr<RoleEntity> role = role_.lock();
        if (IBattleWorld* world = role ? role->GetBattleWorld() : nullptr) {
            // Sender and receiver are the same role.
            world->GetDispatcher().DispatchTelegram(role->GetId(), role->GetId(), code);
        }
    }
    if (StrDelegate) StrDelegate(name);
}

void AnimCaller::EffectPoint(int index) {
    // Clip data is content: a wrong index must not take the battle down.
    if (index < 0 || static_cast<std::size_t>(index) >= EffectPairs.size()) {
        engine::Log::Error("AnimCaller", "Effect point " + std::to_string(index) + " is not on this model");
        return;
    }
    const EffectPair& pair = EffectPairs[static_cast<std::size_t>(index)];
    const engine::Node* at = pair.Pos.Get();
    auto* effects = BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey);
    if (!at || !effects) return;
    // The effect may fail to start; following is set only on a returned handler.
    if (const auto handler = effects->SpawnAtObject(pair.EffectName, *at)) {
        handler->SetFollowNode(pair.Pos);
    }
}

// True means the name was recognised, even if the call then found nothing to do.
bool AnimCaller::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "AnimCall") {
        AnimCall(event.stringParameter);
        return true;
    }
    if (event.name == "EffectPoint") {
        EffectPoint(event.intParameter);
        return true;
    }
    return false;
}

}  // namespace quillfen
