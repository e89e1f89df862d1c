#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/ui/RectReadPass.h"

namespace quillfen::engine {

namespace {

struct KeptRects {
    bool open = false;
    std::unordered_map<const RectTransform*, Rect> rects;
};
KeptRects& Kept() {
    static KeptRects kept;
    return kept;
}

}  // namespace

void RectReadPass::Begin() {
    Kept().open = true;
}

void RectReadPass::End() {
    Kept().open = false;
    Kept().rects.clear();
}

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
    c->presetPosition_ = presetPosition_;
    return c;
}

Rect RectTransform::ParentRect() const {
    const Node* parent = NodePtr() ? NodePtr()->Parent() : nullptr;
    if (const RectTransform* p = Of(parent)) return p->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    KeptRects& kept = Kept();
    if (kept.open) {
        if (const auto found = kept.rects.find(this); found != kept.rects.end()) return found->second;
    }
    const Rect parent = ParentRect();
    const Vector2 size = Scale2(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    if (kept.open) kept.rects.emplace(this, rect);
    return rect;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchorAtPivot = anchorMin_ + Scale2(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Scale2(parent.Size(), anchorAtPivot);
}

void RectTransform::PickUpNodeMove() const {
    if (!NodePtr()) return;
    const Vector3 lp = NodePtr()->LocalPosition();
    if (!written_ && presetPosition_) {
        // Set before the rectangle had a node (a prefab's data): that is the truth.
        WritePosition();
        return;
    }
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
    // Top-down: the rectangles above first. Asked for each point a screen projects into the canvas (every
    // life bar, every frame), so the chain is kept on the stack (UI trees are far shallower than this).
    constexpr std::size_t kOnStack = 48;
    std::array<const RectTransform*, kOnStack> onStack{};
    std::vector<const RectTransform*> deeper;
    std::size_t count = 0;
    for (const Node* n = NodePtr(); n; n = n->Parent()) {
        const RectTransform* r = Of(n);
        if (!r) continue;
        if (count < kOnStack) {
            onStack[count] = r;
        } else {
            if (deeper.empty()) deeper.assign(onStack.begin(), onStack.end());
            deeper.push_back(r);
        }
        ++count;
    }
    if (!deeper.empty()) {
        for (auto it = deeper.rbegin(); it != deeper.rend(); ++it) (*it)->Resolve();
        return;
    }
    for (std::size_t i = count; i-- > 0;) onStack[i]->Resolve();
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
    if (!NodePtr()) presetPosition_ = true;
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
