/*
 * Builds a sequence's timeline through a handle that does not own it. Each building call first
 * asks Open whether the sequence may still change, checks its time if it takes one, and passes a
 * child tween through Adopt before placing it. A refused call logs a warning, changes nothing and
 * still returns the handle, so a chain carries on: after a refused Append, the next one lands at
 * the same end.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"

namespace quillfen::engine {

Sequence::Sequence(const std::shared_ptr<SequenceTween>& sequence) : Tween(sequence) {}

// Gives the sequence only while it has neither ended, started nor been nested in another one;
// otherwise null. The cast is unchecked and relies on the handle referring to a SequenceTween, as
// the constructor takes.
std::shared_ptr<SequenceTween> Sequence::Open(const char* what) const {
    auto t = std::static_pointer_cast<SequenceTween>(tween_.lock());
    if (!t || t->IsOver()) {
        Log::Warning("tween", std::string(what) + " on a sequence that has ended; ignored");
        return nullptr;
    }
    if (!t->Untouched() || t->InSequence()) {
        Log::Warning("tween", std::string(what) + " on a sequence that already runs; ignored");
        return nullptr;
    }
    return t;
}

std::shared_ptr<TweenBase> Sequence::Adopt(SequenceTween& sequence, const Tween& tween, const char* what) {
    auto child = tween.Get();
    if (!child || child->IsOver()) {
        Log::Warning("tween", std::string(what) + " of a tween that has ended; ignored");
        return nullptr;
    }
    // Refusing the sequence itself keeps it from holding itself as its own child.
    if (child.get() == &sequence || child->InSequence() || !child->Untouched()) {
        Log::Warning("tween", std::string(what) + " of a tween that already runs or sits in a sequence; ignored");
        return nullptr;
    }
    if (child->loops < 0) {
        Log::Warning("tween", "a tween inside a sequence cannot loop for ever; it runs once");
        child->loops = 1;
    }
    // Comes after every refusal, so a refused tween stays with the manager. The local shared
    // pointer keeps the child alive during the handover.
    TweenManager::Shared().Release(child.get());
    return child;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = Open("Append")) {
        if (auto child = Adopt(*s, tween, "Append")) s->Insert(s->End(), std::move(child));
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto s = Open("Insert")) {
        // The time is checked before Adopt, since Adopt already takes the tween from the manager
        // and may change its loops.
        if (!std::isfinite(atSeconds) || atSeconds < 0.0f) {
            Log::Warning("tween", "Insert needs a time >= 0; ignored");
        } else if (auto child = Adopt(*s, tween, "Insert")) {
            s->Insert(TweenBase::Seconds(atSeconds), std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = Open("AppendInterval")) {
        if (!std::isfinite(seconds) || seconds < 0.0f) {
            Log::Warning("tween", "AppendInterval needs seconds >= 0; ignored");
        } else {
            // ExtendTo takes a point on the timeline, not a length: with the end at 2 and an
            // interval of 0.5 it gets 2.5.
            s->ExtendTo(s->End() + TweenBase::Seconds(seconds));
        }
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = Open("AppendCallback")) s->InsertCallback(s->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto s = Open("InsertCallback")) {
        if (!std::isfinite(atSeconds) || atSeconds < 0.0f) {
            Log::Warning("tween", "InsertCallback needs a time >= 0; ignored");
        } else {
            s->InsertCallback(TweenBase::Seconds(atSeconds), std::move(callback));
        }
    }
    return *this;
}

// Skips Open, so it also answers for a running sequence and logs nothing; it gives 0 once the
// tween is gone.
float Sequence::Duration() const {
    auto t = tween_.lock();
    return t ? static_cast<float>(t->duration) : 0.0f;
}

}  // namespace quillfen::engine
