/*
 * Scrolls by changing the content's anchored position, with bounds measured in the viewport's
 * local space. A drag records where it started, and each later step sets the position from that
 * start, clamps it and reports it. LateUpdate clamps and reports moves made in other ways, such as
 * by code. Both paths compare against the same last reported position, so a move already reported
 * is not reported again.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace quillfen::engine {

// Drag state, listeners and the last reported position are left out, so a clone starts idle and
// reports afresh.
std::shared_ptr<Component> ScrollRect::Clone() const {
    auto c = std::make_shared<ScrollRect>();
    c->content_ = content_;
    c->viewport_ = viewport_;
    c->horizontal_ = horizontal_;
    c->vertical_ = vertical_;
    c->movement_ = movement_;
    return c;
}

void ScrollRect::OnCloned(const CloneMap& map) {
    for (ComponentRef<RectTransform>* ref : {&content_, &viewport_}) {
        if (RectTransform* r = ref->Get()) {
            // A reference into the cloned subtree is redirected to the copy; a target outside it
            // is not in the map and stays as it is.
            if (auto it = map.find(r->NodePtr()); it != map.end()) *ref = it->second->GetComponent<RectTransform>();
        }
    }
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectTransform::Of(NodePtr());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    const auto corners = content->GetWorldCorners();
    view->ResolveChain();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        const Vector3 p = view->GetNode().InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

Vector2 ScrollRect::NormalizedPosition() const {
    const RectTransform* view = Viewport();
    if (!content_ || !view) return {};
    const Rect c = ContentBounds();
    const Rect v = view->GetRect();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = AxisOf(c.Size(), axis) - AxisOf(v.Size(), axis);
        const float past = AxisOf(v.Min(), axis) - AxisOf(c.Min(), axis);
        // With content 400 high, a viewport 100 high and the content's bottom 150 below the
        // viewport's, this gives 150 / 300 = 0.5. Without overflow the division is skipped and the
        // result is 0 or 1.
        SetAxis(out, axis, range > 0.0f ? past / range : (past > 0.0f ? 1.0f : 0.0f));
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    const RectTransform* view = Viewport();
    if (!content || !view) return;
    const Rect c = ContentBounds();
    const Rect v = view->GetRect();
    Vector2 ap = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = AxisOf(c.Size(), axis) - AxisOf(v.Size(), axis);
        const float wantMin =
            AxisOf(v.Min(), axis) - std::clamp(AxisOf(position, axis), 0.0f, 1.0f) * std::max(range, 0.0f);
        // The shift is found in the viewport's space but added to the anchored position, which
        // relies on the content being the viewport's direct child.
        SetAxis(ap, axis, AxisOf(ap, axis) + wantMin - AxisOf(c.Min(), axis));
    }
    content->SetAnchoredPosition(ap);
    ReportIfChanged();
}

// Returns the shift that brings the content back to its limits, without applying it. Content
// larger than the viewport can leave a gap at one edge only, so the first match on an axis
// decides.
Vector2 ScrollRect::ClampOffset() const {
    const RectTransform* view = Viewport();
    if (!content_ || !view || movement_ == MovementType::Unrestricted) return {};
    const Rect c = ContentBounds();
    const Rect v = view->GetRect();
    Vector2 offset;
    if (horizontal_) {
        if (c.width <= v.width)
            offset.x = v.x - c.x;  // short content sits at the left
        else if (c.x > v.x)
            offset.x = v.x - c.x;
        else if (c.x + c.width < v.x + v.width)
            offset.x = (v.x + v.width) - (c.x + c.width);
    }
    if (vertical_) {
        const float cTop = c.y + c.height, vTop = v.y + v.height;
        if (c.height <= v.height)
            offset.y = vTop - cTop;  // short content sits at the top
        else if (cTop < vTop)
            offset.y = vTop - cTop;
        else if (c.y > v.y)
            offset.y = v.y - c.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchoredPosition) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 ap = content->AnchoredPosition();
    if (horizontal_) ap.x = anchoredPosition.x;
    if (vertical_) ap.y = anchoredPosition.y;
    content->SetAnchoredPosition(ap);
    // ClampOffset measures the content where it stands, so the content is placed first and
    // corrected after; the event waits for the corrected place.
    const Vector2 offset = ClampOffset();
    if (offset.x != 0.0f || offset.y != 0.0f) content->SetAnchoredPosition(content->AnchoredPosition() + offset);
    ReportIfChanged();
}

void ScrollRect::ReportIfChanged() {
    const Vector2 now = NormalizedPosition();
    if (now == lastReported_) return;
    // Stored before the call, so a listener that sets the same position again finds no change and
    // does not loop.
    lastReported_ = now;
    onValueChanged_.Invoke(now);
}

void ScrollRect::LateUpdate(float) {
    if (!content_) return;
    if (!dragging_) {
        const Vector2 offset = ClampOffset();
        if (offset.x != 0.0f || offset.y != 0.0f) {
            content_->SetAnchoredPosition(content_->AnchoredPosition() + offset);
        }
    }
    ReportIfChanged();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const RectTransform* view = Viewport();
    if (!content_ || !view || !IsActiveAndEnabled()) return;
    // From the press, not from where the drag threshold was passed: the content stays under the finger.
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view, data.pressPosition, pointerStart_)) return;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    const RectTransform* view = Viewport();
    if (!dragging_ || !view) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view, data.position, local)) return;
    // Measured from the start of the drag, not summed step by step, so distance lost to clamping
    // never builds up.
    SetContentPosition(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace quillfen::engine
