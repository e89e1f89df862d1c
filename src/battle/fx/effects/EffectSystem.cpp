#include "battle/fx/effects/EffectSystem.h"

#include "battle/fx/effects/BattlePoolRegistry.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace quillfen {

namespace {

BattlePoolRegistry* FindRegistry(const GameSystem& system) {
    ISystemContainer* container = system.GetContext();
    return container ? container->Get<BattlePoolRegistry>() : nullptr;
}

}  // namespace

void EffectSystem::Init() {
    if (effectParent_) return;
    engine::Node* root = nullptr;
    if (scene_) {
        root = scene_->CreateRoot("Effect Parent");
    } else {
        ownedRoot_ = engine::Node::Create("Effect Parent");
        root = ownedRoot_.get();
    }
    root->SetPosition({0, 0, 0});
    // The effects are drawn from this system's own list (Effects()), and an effect's components touch only
    // their own object: the order of the root's children shows nowhere, so an effect that ends leaves the
    // long list at once instead of moving every later one up.
    root->SetChildOrderFree(true);
    effectParent_ = root->Handle();
}

EffectSystem::HandlerRef EffectSystem::CreateEffect(std::string_view path) {
    BattlePoolRegistry* registry = FindRegistry(*this);
    if (!registry) {
        engine::Log::Error("fx", "No battle pool registry: effect \"" + std::string(path) + "\" is not spawned");
        return {};
    }
    if (!registry->EnsurePool(path)) return {};
    IObjectPool* pool = registry->GetObjectPool();
    engine::Node::Ptr object = pool ? pool->Dequeue(path) : nullptr;
    if (!object) return {};

    EffectHandler* handler = object->GetComponent<EffectHandler>();
    if (!handler) {
        // Stays on the pooled object, so later uses keep it.
        handler = object->AddComponent<EffectHandler>();
        handler->Life = kAddedHandlerLife;
    }
    object->SetActive(true);
    if (!effectParent_) Init();
    // Its world pose is not kept: SpawnAt, the only caller, places it anew (position and rotation
    // replace the local ones whatever they were), so working out where it stood is wasted.
    effectParent_->AddChild(object, false);
    object->SetLocalScale({1, 1, 1});
    handler->Setup();
    effects_.emplace_back(handler);
    return HandlerRef(handler);
}

EffectSystem::HandlerRef EffectSystem::SpawnAt(std::string_view path, engine::Vector3 position,
                                               engine::Quaternion rotation) {
    HandlerRef handler = CreateEffect(path);
    if (EffectHandler* h = handler.Get()) {
        h->GetNode().SetPosition(position);
        h->GetNode().SetRotation(rotation);
    }
    return handler;
}

std::shared_ptr<IEffectHandler> EffectSystem::SpawnEffect(std::string_view path, engine::Vector3 position,
                                                          engine::Quaternion rotation) {
    EffectHandler* handler = SpawnAt(path, position, rotation).Get();
    // The node owns the component: the handle shares that ownership, so a weak one ends with the object.
    return handler ? std::static_pointer_cast<EffectHandler>(handler->shared_from_this()) : nullptr;
}

EffectSystem::HandlerRef EffectSystem::SpawnEffect(const std::string& path, const ILogicTransform& at) {
    return SpawnAt(path, at.GetPosition(), at.GetRotation());
}

std::shared_ptr<IEffectHandler> EffectSystem::SpawnAtObject(std::string_view path, const engine::Node& at) {
    return SpawnEffect(path, at.Position(), at.Rotation());
}

void EffectSystem::LogicTick(int ms) {
    const float seconds = static_cast<float>(ms) * 0.001f;
    BattlePoolRegistry* registry = FindRegistry(*this);
    IObjectPool* pool = registry ? registry->GetObjectPool() : nullptr;
    std::size_t i = 0;
    while (i < effects_.size()) {
        EffectHandler* handler = effects_[i].Get();
        // An effect object destroyed from outside is dropped like a removed one.
        if (!handler || handler->IsRemoved()) {
            if (handler && pool) pool->Enqueue(handler->GetNode());
            effects_[i] = effects_.back();
            effects_.pop_back();
            continue;
        }
        handler->OnUpdate(seconds);
        ++i;
    }
}

}  // namespace quillfen
