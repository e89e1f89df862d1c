#include "engine/ui/RectTransform.h"

#include <cmath>

namespace quillfen::engine {

std::shared_ptr<Component> RectTransform::Clone() const {
    PickUpNodeMove();
    auto c = std::make_shared<RectTransform>();
    c->anchorMin_ = anchorMin_;
    c->anchorMax_ = anchorMax_;
    c->pivot_ = pivot_;
    c->sizeDelta_ = sizeDelta_;
    c->anchoredPosition_ = anchoredPosition_;
    // The copy's node gets the same local position, so treat it as written.
    c->written_ = written_;
    return c;
}

Rect RectTransform::ParentRect() const {
    const Node* parent = NodePtr() ? NodePtr()->Parent() : nullptr;
    if (const RectTransform* p = Of(parent)) return p->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    const Vector2 size = Scale2(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchorAtPivot = anchorMin_ + Scale2(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Scale2(parent.Size(), anchorAtPivot);
}

void RectTransform::PickUpNodeMove() const {
    if (!NodePtr()) return;
    const Vector3 lp = NodePtr()->LocalPosition();
    if (!written_) {
        // First look at the node: its present position is the truth.
        anchoredPosition_ = Vector2{lp.x, lp.y} - AnchorReference();
        written_ = Vector2{lp.x, lp.y};
        return;
    }
    if (lp.x != written_->x || lp.y != written_->y) {
        anchoredPosition_ += Vector2{lp.x - written_->x, lp.y - written_->y};
        written_ = Vector2{lp.x, lp.y};
    }
}

void RectTransform::WritePosition() const {
    if (!NodePtr()) return;
    const Vector2 p = AnchorReference() + anchoredPosition_;
    Vector3 lp = NodePtr()->LocalPosition();
    lp.x = p.x;
    lp.y = p.y;
    NodePtr()->SetLocalPosition(lp);
    written_ = p;
}

void RectTransform::Resolve() const {
    PickUpNodeMove();
    WritePosition();
}

void RectTransform::ResolveChain() const {
    std::vector<const RectTransform*> chain;
    for (const Node* n = NodePtr(); n; n = n->Parent()) {
        if (const RectTransform* r = Of(n)) chain.push_back(r);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Resolve();
}

Vector2 RectTransform::AnchoredPosition() const {
    PickUpNodeMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    PickUpNodeMove();
    anchorMin_ = v;
    WritePosition();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    PickUpNodeMove();
    anchorMax_ = v;
    WritePosition();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    PickUpNodeMove();
    anchorMin_ = min;
    anchorMax_ = max;
    WritePosition();
}

void RectTransform::SetPivot(Vector2 v) {
    PickUpNodeMove();
    pivot_ = v;
    WritePosition();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    PickUpNodeMove();
    sizeDelta_ = v;
    WritePosition();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PickUpNodeMove();
    anchoredPosition_ = v;
    WritePosition();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Scale2(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Scale2(sizeDelta_, Vector2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Scale2(offset, Vector2{1.0f, 1.0f} - pivot_);
    WritePosition();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Scale2(offset, pivot_);
    WritePosition();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    PickUpNodeMove();
    const float parentSize = AxisOf(ParentRect().Size(), axis);
    SetAxis(sizeDelta_, axis, size - parentSize * (AxisOf(anchorMax_, axis) - AxisOf(anchorMin_, axis)));
    WritePosition();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    ResolveChain();
    const Rect r = GetRect();
    const Node& n = GetNode();
    return {n.TransformPoint({r.x, r.y, 0}), n.TransformPoint({r.x, r.y + r.height, 0}),
            n.TransformPoint({r.x + r.width, r.y + r.height, 0}), n.TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local) {
    rect.ResolveChain();
    const Vector3 s = rect.GetNode().LossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return false;
    const Vector3 p = rect.GetNode().InverseTransformPoint(ScreenToWorldPoint(screenPoint));
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = {p.x, p.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransform::LocalPointToOtherRect(const RectTransform& rect, Vector2 local, const RectTransform& target) {
    rect.ResolveChain();
    target.ResolveChain();
    const Vector3 world = rect.GetNode().TransformPoint({local.x, local.y, 0});
    const Vector3 p = target.GetNode().InverseTransformPoint(world);
    return {p.x, p.y};
}

}  // namespace quillfen::engine
