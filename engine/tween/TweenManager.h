// Runs every tween that is not inside a sequence: one step per frame in the
// Tweens phase (scaled or unscaled frame time per tween), in the order they
// were made, and drops those that ended. Tweens made during a step take their
// first step in the next frame. One shared instance serves the game; tests
// tick it directly with a FrameContext.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameTasks.h"
#include "engine/tween/TweenBase.h"

namespace quillfen::engine {

class Node;

class TweenManager {
public:
    static TweenManager& Shared();

    // Registers the shared manager's step in the Tweens phase (once).
    static void Install();
    static void Uninstall();

    void Add(std::shared_ptr<TweenBase> tween);
    // Hands a tween over to a sequence, which runs it from then on.
    void Release(const TweenBase* tween);
    void Tick(const FrameContext& frame);

    // Kills every running tween made with this target (not the children of
    // sequences, which go with their sequence); returns how many.
    int KillTarget(const void* target, bool complete = false);
    int KillTarget(const Node& node, bool complete = false) {
        return KillTarget(static_cast<const void*>(&node), complete);
    }
    int KillAll(bool complete = false);
    // Test seam: tests check that tweens ended with their targets.
    // Tweens running on their own (sequences count as one).
    std::size_t ActiveCount() const;
    bool IsTweening(const void* target) const;

private:
    void DropEnded();

    std::vector<std::shared_ptr<TweenBase>> tweens_;
    bool ticking_ = false;
};

}  // namespace quillfen::engine
