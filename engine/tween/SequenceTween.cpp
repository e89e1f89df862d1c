/*
 * Runs a timeline of child tweens and callbacks as if it were one tween. Insert and InsertCallback
 * file items in time order and stretch the length that TweenBase counts against. TweenBase then
 * calls ApplyAt with a position in the pass, and ApplyAt compares it with the last one to find
 * which callbacks were crossed and what each child should show. For a restart loop it calls Rewind
 * between passes.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

namespace quillfen::engine {

SequenceTween::SequenceTween() : TweenBase(0.0f) {
    ease = Ease::Linear;
}

void SequenceTween::ExtendTo(double end) {
    // The end only grows: a 0.3 s tween inserted at 0.2 leaves a 1.0 s timeline at 1.0. The copy
    // in duration is what loops and completion go by.
    end_ = std::max(end_, end);
    duration = end_;
}

void SequenceTween::Place(Item item) {
    item.order = nextOrder_++;
    // The new item has the highest order so far, so it lands behind those with the same start, and
    // ties run in the order they were added.
    const auto pos = std::upper_bound(items_.begin(), items_.end(), item, [](const Item& a, const Item& b) {
        return a.start < b.start || (a.start == b.start && a.order < b.order);
    });
    items_.insert(pos, std::move(item));
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenBase> child) {
    // The child's delay is folded into its start here, because GotoLocal knows no delay. Inserted
    // at 1.0 with delay 0.5 and two passes of 0.4, it starts at 1.5 and ends at 2.3.
    const double start = std::max(0.0, at) + std::max(0.0, child->delay);
    ExtendTo(start + child->TotalDuration());
    child->MarkInSequence();
    Place({start, 0, std::move(child), nullptr});
}

void SequenceTween::InsertCallback(double at, Callback callback) {
    const double start = std::max(0.0, at);
    ExtendTo(start);
    Place({start, 0, nullptr, std::move(callback)});
}

void SequenceTween::ShowChild(Item& item, double pos) {
    TweenBase& child = *item.child;
    if (!child.TargetAlive()) return;
    if (!child.IsStarted()) {
        if (pos < item.start || !child.EnsureStarted()) return;
    }
    // LastLocal begins at -1, below any clamped time, so a child's first show is not mistaken for
    // a repeat.
    const double local = std::clamp(pos - item.start, 0.0, child.TotalDuration());
    // A child already shown at this time is left alone, so a finished move does
    // not fight a later one on the same value.
    if (local == child.LastLocal()) return;
    child.GotoLocal(local);
}

void SequenceTween::ApplyAt(double pos) {
    const double from = lastPos_;
    const bool includeStart = includeStart_;
    // The position moves on before any callback runs, so a callback that completes this sequence
    // steps on from pos and is not fired a second time.
    lastPos_ = pos;
    includeStart_ = false;
    // Going forward the window leaves out its start and takes in its end: from 0.5 to 1.0 runs a
    // callback at 1.0 but not one at 0.5, which the step before ran. Backward it is mirrored: from
    // 1.0 to 0.5 runs the one at 0.5.
    if (pos >= from) {
        for (std::size_t i = 0; i < items_.size() && !IsKilled(); ++i) {
            Item& item = items_[i];
            if (item.child) {
                ShowChild(item, pos);
            } else if ((item.start > from || (includeStart && item.start == from)) && item.start <= pos) {
                const Callback callback = item.callback;  // it may add to this sequence
                Invoke(callback, "sequence callback");
            }
        }
    } else {
        for (std::size_t i = items_.size(); i-- > 0 && !IsKilled();) {
            Item& item = items_[i];
            if (item.child) {
                if (item.child->IsStarted()) ShowChild(item, pos);
            } else if (item.start >= pos && item.start < from) {
                const Callback callback = item.callback;
                Invoke(callback, "sequence callback");
            }
        }
    }
}

void SequenceTween::Rewind() {
    // Back to the start for a new pass: the earliest child shows its start last, so it wins.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.child && item.child->IsStarted() && item.child->TargetAlive()) item.child->GotoLocal(0.0);
    }
    // The jump back runs no callbacks. With includeStart_ set again, a callback at 0 fires in
    // every restarted pass.
    lastPos_ = 0.0;
    includeStart_ = true;
}

}  // namespace quillfen::engine
