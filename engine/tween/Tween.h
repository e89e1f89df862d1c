// The caller's handle of a tween: set-up in a chain, right after the tween is
// made (Tweens::LocalMove(node, to, 0.2f).SetEase(Ease::Linear).OnComplete(f)),
// and kill. Holds the tween weakly: a handle of an ended tween is inactive and
// every call on it does nothing. Copies refer to the same tween.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenBase.h"

namespace quillfen::engine {

class Node;
class Component;

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenBase>& tween) : tween_(tween) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Test seam: the tween tests run a tween through a paused clock; no game tween asks for it.
    // Counts frame time that ignores the time scale (for menus shown while the game is paused).
    Tween& SetUnscaledTime(bool unscaled = true);

    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // What KillTarget finds the tween by. A node target also ends the tween when the node goes.
    Tween& SetTarget(const void* target);
    Tween& SetTarget(Node& node);
    // Ends the tween, untouched, once the node or component is destroyed.
    Tween& SetLink(Node& node);
    Tween& SetLink(Component& component);

    // Ends it; with complete it jumps to its end and runs its completion first.
    void Kill(bool complete = false);
    // Test seam: the tween tests check a tween is still running.
    bool IsActive() const;

    std::shared_ptr<TweenBase> Get() const { return tween_.lock(); }

protected:
    // The tween, when it may still be set up; warns otherwise.
    std::shared_ptr<TweenBase> Editable(const char* what) const;

    std::weak_ptr<TweenBase> tween_;
};

}  // namespace quillfen::engine
