#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/anim/Animator.h"

namespace quillfen::engine {
namespace {

// Animators in the order they registered. A slot whose animator left holds null until
// the list is compacted (between ticks), so leaving costs nothing per frame and the
// order of the others never changes.
struct Registry {
    std::vector<Animator*> animators;
    std::size_t live = 0;
    int ticking = 0;
    int task = 0;
};

Registry& State() {
    // Never destroyed: an animator freed during the process's exit still leaves the list.
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

// Drops the empty slots once they are at least half the list; never during a tick,
// whose loop walks the slots by number.
void AnimationSystem::CompactIfSparse() {
    Registry& r = State();
    if (r.ticking > 0) return;
    const std::size_t holes = r.animators.size() - r.live;
    if (holes == 0 || holes < r.live) return;
    std::size_t out = 0;
    for (Animator* animator : r.animators) {
        if (!animator) continue;
        animator->registrySlot_ = out;
        r.animators[out++] = animator;
    }
    r.animators.resize(out);
    if (r.animators.capacity() > 64 && r.animators.capacity() > 4 * out) r.animators.shrink_to_fit();
}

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
    if (animator.registrySlot_ != Animator::kNotRegistered) return;
    Registry& r = State();
    animator.registrySlot_ = r.animators.size();
    r.animators.push_back(&animator);
    ++r.live;
}

void AnimationSystem::Unregister(Animator& animator) {
    if (animator.registrySlot_ == Animator::kNotRegistered) return;
    Registry& r = State();
    r.animators[animator.registrySlot_] = nullptr;
    animator.registrySlot_ = Animator::kNotRegistered;
    --r.live;
    CompactIfSparse();
}

void AnimationSystem::Tick(const FrameContext& frame) {
    Registry& r = State();
    // Animators made by an event during this tick wait for the next one, as they did when
    // the tick walked a copy of the list; one that leaves during it is skipped from then on.
    const std::size_t count = r.animators.size();
    ++r.ticking;
    struct Done {
        Registry& r;
        ~Done() {
            --r.ticking;
            CompactIfSparse();
        }
    } done{r};
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = r.animators[i];
        if (!animator || animator->IsAdvancedByOwner() || !animator->IsActiveAndEnabled()) continue;
        animator->Advance(frame.deltaTime);
    }
}

std::size_t AnimationSystem::Count() {
    return State().live;
}

}  // namespace quillfen::engine
