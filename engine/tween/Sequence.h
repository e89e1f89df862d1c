// The caller's handle of a sequence: fill it in the frame it is made (it
// starts on its own), then treat it as any tween. Append places a tween, a
// wait or a callback at the current end; Insert places one at a given time
// (overlapping what is there). A tween added to a sequence leaves the
// manager and runs on the sequence's clock.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace quillfen::engine {

class SequenceTween;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceTween>& sequence);

    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
    // Test seam: the tween tests read a built timeline's length.
    // The length of the timeline built so far.
    float Duration() const;

private:
    std::shared_ptr<SequenceTween> Open(const char* what) const;
    std::shared_ptr<TweenBase> Adopt(SequenceTween& sequence, const Tween& tween, const char* what);
};

}  // namespace quillfen::engine
