/*
 * Keeps the list of tweens that run on their own and steps them once per frame. Install hooks Tick
 * of the shared instance into the frame. Tick and the kill calls walk copies of the list, since
 * callbacks can add, kill or release tweens at any point. Ended tweens are only flagged during the
 * walk, and DropEnded removes them afterwards.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace quillfen::engine {
namespace {
// Id of the registered frame task; 0 means none, which makes repeated Install and Uninstall calls
// harmless.
int installedTask = 0;
}

TweenManager& TweenManager::Shared() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Install() {
    if (installedTask != 0) return;
    installedTask = FrameTasks::Add(FramePhase::Tweens, [](const FrameContext& frame) { Shared().Tick(frame); });
}

void TweenManager::Uninstall() {
    if (installedTask == 0) return;
    FrameTasks::Remove(installedTask);
    installedTask = 0;
}

void TweenManager::Add(std::shared_ptr<TweenBase> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Release(const TweenBase* tween) {
    // This drops the manager's share of ownership, so the caller must hold its own pointer to keep
    // the tween alive.
    std::erase_if(tweens_, [tween](const auto& t) { return t.get() == tween; });
}

void TweenManager::Tick(const FrameContext& frame) {
    // Callbacks may make, kill or sequence tweens; walk a snapshot.
    const std::vector<std::shared_ptr<TweenBase>> snapshot = tweens_;
    ticking_ = true;
    for (const auto& tween : snapshot) {
        // Tested at each turn, because a tween earlier in the copy may have ended this one or put
        // it in a sequence.
        if (tween->IsOver() || tween->InSequence()) continue;
        tween->Advance(tween->unscaled ? frame.unscaledDeltaTime : frame.deltaTime);
    }
    ticking_ = false;
    DropEnded();
}

void TweenManager::DropEnded() {
    std::erase_if(tweens_, [](const auto& t) { return t->IsOver() || t->InSequence(); });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument must not match them.
    if (!target) return 0;
    // A tween that a completion callback starts on the same target is not in this copy, so it
    // survives the call.
    const std::vector<std::shared_ptr<TweenBase>> snapshot = tweens_;
    int killed = 0;
    for (const auto& tween : snapshot) {
        if (tween->target != target || tween->IsOver() || tween->InSequence()) continue;
        tween->Kill(complete);
        ++killed;
    }
    // During a tick the removal is left to Tick, which cleans up once its walk is done.
    if (!ticking_) DropEnded();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    const std::vector<std::shared_ptr<TweenBase>> snapshot = tweens_;
    int killed = 0;
    for (const auto& tween : snapshot) {
        if (tween->IsOver() || tween->InSequence()) continue;
        tween->Kill(complete);
        ++killed;
    }
    if (!ticking_) DropEnded();
    return killed;
}

// Tweens still waiting out their delay count; ended ones not yet dropped do not.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->IsOver() && !t->InSequence(); }));
}

bool TweenManager::IsTweening(const void* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
               return t->target == target && !t->IsOver() && !t->InSequence();
           });
}

}  // namespace quillfen::engine
