// A timeline of tweens and callbacks: tweens appended one after another or
// inserted at a time, waits, and callbacks at a time. A child tween takes its
// start values when the timeline reaches it, so appended moves chain. A step
// that jumps over part of the timeline still runs what it passed, in time
// order. A child whose target is gone is skipped; the rest goes on.
// Owns its children; made and filled through the Sequence handle.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace quillfen::engine {

class SequenceTween final : public TweenBase {
public:
    SequenceTween();

    void Insert(double at, std::shared_ptr<TweenBase> child);
    void InsertCallback(double at, Callback callback);
    // The end of everything added so far: where Append puts the next thing.
    double End() const { return end_; }
    void ExtendTo(double end);

protected:
    void ApplyAt(double pos) override;
    void Rewind() override;

private:
    struct Item {
        double start;
        int order;
        std::shared_ptr<TweenBase> child;  // or
        Callback callback;
    };
    void Place(Item item);
    void ShowChild(Item& item, double pos);

    std::vector<Item> items_;  // by start time, then by the order they were added
    double end_ = 0.0;
    double lastPos_ = 0.0;
    bool includeStart_ = true;  // callbacks exactly at the pass start still run
    int nextOrder_ = 0;
};

}  // namespace quillfen::engine
