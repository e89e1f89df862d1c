/*
 * Implements the handle's calls by locking the weak pointer and writing to the tween's public
 * fields. Delay and loops go through Editable, which refuses a tween already running on its own;
 * easing, time source, callbacks, target and link may change while it runs. Calls on an expired
 * handle do nothing, and the setters return the handle so that chains go on regardless.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/SequenceTween.h"

namespace quillfen::engine {

std::shared_ptr<TweenBase> Tween::Editable(const char* what) const {
    auto tween = tween_.lock();
    // An ended tween is refused silently; only one that is already running is worth a warning.
    // Children of a sequence pass even once started.
    if (!tween || tween->IsOver()) return nullptr;
    if (tween->IsStarted() && !tween->InSequence()) {
        Log::Warning("tween", std::string(what) + " on a tween that already started; ignored");
        return nullptr;
    }
    return tween;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto t = tween_.lock()) {
        // A sequence hands its position to the children unchanged, so an ease stored on it would
        // have no effect.
        if (dynamic_cast<SequenceTween*>(t.get())) {
            Log::Warning("tween", "sequences run their timeline linearly; easing ignored");
        } else {
            t->ease = ease;
        }
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto t = Editable("SetDelay")) {
        if (!std::isfinite(seconds) || seconds < 0.0f) {
            Log::Warning("tween", "a delay must be a finite number of seconds >= 0; ignored");
        } else {
            // Rounded like durations, so delays and lengths add up without float residue.
            t->delay = TweenBase::Seconds(seconds);
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto t = Editable("SetLoops")) {
        if (count == 0 || count < -1) {
            // A refused count leaves both loops and loopType as they were.
            Log::Warning("tween", "loops must be -1 (endless) or at least 1; ignored");
        } else if (count < 0 && t->duration <= 0.0) {
            Log::Warning("tween", "a tween of no length cannot loop for ever; it runs once");
        } else if (count < 0 && t->InSequence()) {
            // An endless child has an infinite total length, so it would have no end on the
            // timeline.
            Log::Warning("tween", "a tween inside a sequence cannot loop for ever; ignored");
        } else {
            t->loops = count;
            t->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto t = tween_.lock()) t->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto t = tween_.lock()) t->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto t = tween_.lock()) t->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    // Sets only the key KillTarget compares. An earlier link stays, and a plain pointer gives the
    // tween no lifetime to watch.
    if (auto t = tween_.lock()) t->target = target;
    return *this;
}

Tween& Tween::SetTarget(Node& node) {
    if (auto t = tween_.lock()) {
        // The address serves for comparison only; whether the node still exists is asked of the
        // handle in the link.
        t->target = &node;
        t->link = TweenLink(node.Handle());
    }
    return *this;
}

Tween& Tween::SetLink(Node& node) {
    if (auto t = tween_.lock()) t->link = TweenLink(node.Handle());
    return *this;
}

Tween& Tween::SetLink(Component& component) {
    if (auto t = tween_.lock()) t->link = TweenLink(component);
    return *this;
}

void Tween::Kill(bool complete) {
    // The locked pointer keeps the tween alive through its completion callback, even if that
    // callback makes the manager drop it.
    auto t = tween_.lock();
    if (!t) return;
    if (t->InSequence()) {
        Log::Warning("tween", "a tween inside a sequence ends with its sequence; kill the sequence instead");
        return;
    }
    // The tween is only marked as ended here; the manager removes it at its next clean-up.
    t->Kill(complete);
}

bool Tween::IsActive() const {
    auto t = tween_.lock();
    return t && !t->IsOver();
}

}  // namespace quillfen::engine
