#include "engine/anim/AnimationSystem.h"

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"

namespace quillfen::engine {
namespace {

struct Registry {
    std::vector<std::weak_ptr<Component>> animators;
    int task = 0;
};

Registry& State() {
    static Registry registry;
    return registry;
}

bool Gone(const std::weak_ptr<Component>& w) {
    const auto c = w.lock();
    return !c || c->IsDestroyed();
}

}  // namespace

void AnimationSystem::Install() {
    Registry& r = State();
    if (r.task != 0) return;
    r.task = FrameTasks::Add(FramePhase::Animation, [](const FrameContext& frame) { Tick(frame); });
}

void AnimationSystem::Uninstall() {
    Registry& r = State();
    if (r.task == 0) return;
    FrameTasks::Remove(r.task);
    r.task = 0;
}

void AnimationSystem::Register(Animator& animator) {
    State().animators.push_back(std::weak_ptr<Component>(animator.shared_from_this()));
}

void AnimationSystem::Tick(const FrameContext& frame) {
    Registry& r = State();
    std::erase_if(r.animators, Gone);
    // Event handlers may add animators or destroy nodes; walk a snapshot.
    const auto snapshot = r.animators;
    for (const auto& weak : snapshot) {
        const auto component = weak.lock();
        if (!component || !component->IsActiveAndEnabled()) continue;
        auto& animator = static_cast<Animator&>(*component);
        if (!animator.IsAdvancedByOwner()) animator.Advance(frame.deltaTime);
    }
}

std::size_t AnimationSystem::Count() {
    std::erase_if(State().animators, Gone);
    return State().animators.size();
}

}  // namespace quillfen::engine
