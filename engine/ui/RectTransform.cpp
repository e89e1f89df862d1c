/*
 * Turns anchors, pivot, size delta and anchored position into a kept local rectangle and into the
 * node's local x and y. A setter of a size input picks up any outside move of the node, hands the
 * new values to SizeInputsSet while the fields still hold the old ones, then stores them and
 * writes the position. A changed size input marks the rectangles below dirty and puts their places
 * on a shared list, which ResolveDuePlaces empties. Corner and screen point queries go through
 * ResolveChain first, because they also depend on the positions of the nodes above.
 */
#include "engine/ui/RectTransform.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quillfen::engine {

namespace {

// Never destroyed: a rectangle held by another static (a pool's kept copies) may go after it at exit.
std::vector<const RectTransform*>& DuePlaces() {
    static auto* due = new std::vector<const RectTransform*>();
    return *due;
}

// Compares bit patterns, not values: 0.0 and -0.0 count as different, and a NaN set again counts
// as unchanged.
bool SameBits(Vector2 a, Vector2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

}  // namespace

RectTransform::~RectTransform() {
    // A rectangle still on the list must leave it here, or the next pass would read a dead
    // pointer.
    if (dueAt_ == kNotDue) return;
    auto& due = DuePlaces();
    // The last one takes this one's place in the list.
    due[dueAt_] = due.back();
    // With four entries and this one at 1, entry 3 moves to 1 and learns its new index. If this
    // one is the last, it is copied onto itself and popped.
    due[dueAt_]->dueAt_ = dueAt_;
    due.pop_back();
}

void RectTransform::Awake() {
    // Rectangles below measured against no rectangle of this node until now.
    placeKept_ = false;
    // Set by hand, not through MarkRectDirty: the flag starts out true, so that call would return
    // early and never reach the children.
    rectDirty_ = true;
    MarkChildRectsDirty();
    PlaceDue();
}

void RectTransform::OnEnable() { PlaceDue(); }

// Marks the children directly, so they are reached even when this rectangle was already dirty.
void RectTransform::OnDestroy() {
    rectDirty_ = true;
    MarkChildRectsDirty();
}

void RectTransform::OnParentChanged() {
    placeKept_ = false;
    MarkRectDirty();
    PlaceDue();
}

// The index doubles as the membership flag, so a rectangle stands on the list at most once however
// often it is marked.
void RectTransform::PlaceDue() const {
    if (dueAt_ != kNotDue) return;
    auto& due = DuePlaces();
    dueAt_ = due.size();
    due.push_back(this);
}

void RectTransform::ResolveDuePlaces() {
    // The list is taken whole and every index reset before the first Resolve. A rectangle that
    // falls due during the loop then goes on the new list for the next pass, not into the vector
    // being walked.
    std::vector<const RectTransform*> due = std::move(DuePlaces());
    DuePlaces().clear();
    for (const RectTransform* r : due) r->dueAt_ = kNotDue;
    // One of an inactive node is put on the list again when its node becomes active (OnEnable).
    for (const RectTransform* r : due) {
        if (!r->IsDestroyed() && r->NodePtr() && r->NodePtr()->ActiveInHierarchy()) r->Resolve();
    }
}

void RectTransform::MarkRectDirty() const {
    if (rectDirty_) return;
    rectDirty_ = true;
    MarkChildRectsDirty();
}

void RectTransform::MarkChildRectsDirty() const {
    const Node* node = NodePtr();
    if (!node) return;
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        // A child node without a rectangle ends the walk on its branch. ParentRect looks no
        // further than the direct parent, so nothing below such a node is measured from this
        // rectangle.
        if (const RectTransform* child = Of(node->Child(i))) {
            // Its place is measured from this rectangle.
            child->placeKept_ = false;
            child->PlaceDue();
            child->MarkRectDirty();
        }
    }
}

// Must run before the fields are overwritten, since it compares the new values with them. A new
// size delta alone leaves placeKept_ standing, because AnchorReference does not use it.
void RectTransform::SizeInputsSet(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) const {
    if (!SameBits(anchorMin, anchorMin_) || !SameBits(anchorMax, anchorMax_) || !SameBits(pivot, pivot_))
        placeKept_ = false;
    if (!SameBits(anchorMin, anchorMin_) || !SameBits(anchorMax, anchorMax_) || !SameBits(pivot, pivot_) ||
        !SameBits(sizeDelta, sizeDelta_)) {
        MarkRectDirty();
        // The readers of the parent's children see another rectangle.
        if (NodePtr()) NodePtr()->NoteChanged();
    }
}

std::shared_ptr<Component> RectTransform::Clone() const {
    // An outside move not yet picked up would otherwise be missing from the copied anchored
    // position.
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

// Without a parent rectangle the empty one stands in, so the anchors add nothing and the size
// delta is the whole size.
Rect RectTransform::ParentRect() const {
    const Node* parent = NodePtr() ? NodePtr()->Parent() : nullptr;
    if (const RectTransform* p = Of(parent)) return p->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    if (!rectDirty_) return rect_;
    const Rect parent = ParentRect();
    // Under a parent 200 wide, anchors 0 to 1 and a size delta of -20 give a width of 180; a pivot
    // of 0.5 then puts x at -90. The parent's rectangle is worked out first, which keeps the rule
    // that everything below a dirty rectangle is dirty.
    const Vector2 size = Scale2(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectDirty_ = false;
    return rect_;
}

// The point in the parent's rectangle from which the anchored position is measured: the pivot's
// share of the way between the anchors. For a parent from -100 to 100, anchors 0.25 and 0.75 and
// pivot 0 give -50.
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
        placeKept_ = false;
        return;
    }
    // If 10 was written and the node now stands at 13, the anchored position grows by 3. A change
    // of z alone is not noticed here.
    if (lp.x != written_->x || lp.y != written_->y) {
        placeKept_ = false;
        anchoredPosition_ += Vector2{lp.x - written_->x, lp.y - written_->y};
        written_ = Vector2{lp.x, lp.y};
    }
}

void RectTransform::WritePosition() const {
    if (!NodePtr()) return;
    const Vector2 p = AnchorReference() + anchoredPosition_;
    // Read back first so that z survives; the rectangle drives only x and y.
    Vector3 lp = NodePtr()->LocalPosition();
    lp.x = p.x;
    lp.y = p.y;
    NodePtr()->SetLocalPosition(lp);
    written_ = p;
    placeKept_ = true;
    // Kept for comparison only and never followed, so it does not matter whether that parent still
    // exists.
    placedUnder_ = NodePtr()->Parent();
}

void RectTransform::WriteUnlessKept() const {
    // The same inputs give the same place, bit for bit: the node stands where it would be written.
    if (placeKept_ && NodePtr() && NodePtr()->Parent() == placedUnder_) return;
    WritePosition();
}

void RectTransform::Resolve() const {
    // The pick-up has to come first, or the write would put the node back where it stood before
    // the outside move.
    PickUpNodeMove();
    WriteUnlessKept();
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
            // The 49th rectangle copies the 48 on the stack into the vector, which from then on
            // holds the whole chain.
            if (deeper.empty()) deeper.assign(onStack.begin(), onStack.end());
            deeper.push_back(r);
        }
        ++count;
    }
    if (!deeper.empty()) {
        for (auto it = deeper.rbegin(); it != deeper.rend(); ++it) (*it)->Resolve();
        return;
    }
    // The chain was gathered from this node upwards, so walking it backwards starts at the topmost
    // rectangle.
    for (std::size_t i = count; i-- > 0;) onStack[i]->Resolve();
}

Vector2 RectTransform::AnchoredPosition() const {
    PickUpNodeMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Done while the old anchors still stand: a first look at the node measures its position from
    // the anchor reference, which the new value would shift.
    PickUpNodeMove();
    SizeInputsSet(v, anchorMax_, pivot_, sizeDelta_);
    anchorMin_ = v;
    WriteUnlessKept();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    PickUpNodeMove();
    SizeInputsSet(anchorMin_, v, pivot_, sizeDelta_);
    anchorMax_ = v;
    WriteUnlessKept();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    PickUpNodeMove();
    SizeInputsSet(min, max, pivot_, sizeDelta_);
    anchorMin_ = min;
    anchorMax_ = max;
    WriteUnlessKept();
}

void RectTransform::SetPivot(Vector2 v) {
    PickUpNodeMove();
    SizeInputsSet(anchorMin_, anchorMax_, v, sizeDelta_);
    pivot_ = v;
    WriteUnlessKept();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    PickUpNodeMove();
    SizeInputsSet(anchorMin_, anchorMax_, pivot_, v);
    sizeDelta_ = v;
    WriteUnlessKept();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    PickUpNodeMove();
    // With no node there is nothing to write to yet. The flag makes the first PickUpNodeMove write
    // this value to the node and not adopt the node's own position.
    if (!NodePtr()) presetPosition_ = true;
    if (!SameBits(v, anchoredPosition_)) {
        placeKept_ = false;
        if (NodePtr()) NodePtr()->NoteChanged();
    }
    anchoredPosition_ = v;
    WriteUnlessKept();
}

// Leaves placeKept_ alone. Both callers clear it beforehand, otherwise WriteUnlessKept could skip
// the write.
void RectTransform::MoveAnchoredPosition(Vector2 v) {
    if (!SameBits(v, anchoredPosition_) && NodePtr()) NodePtr()->NoteChanged();
    anchoredPosition_ = v;
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Scale2(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Scale2(sizeDelta_, Vector2{1.0f, 1.0f} - pivot_);
}

// Moves the lower-left corner and holds the upper-right one. With anchored position 10, size delta
// 100 and pivot 0.5 the offsets are -40 and 60; setting -20 gives size delta 80 and anchored
// position 20, so the upper offset is still 60. OffsetMin also picks up outside moves before
// anything changes.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    SizeInputsSet(anchorMin_, anchorMax_, pivot_, sizeDelta_ - offset);
    sizeDelta_ -= offset;
    placeKept_ = false;
    MoveAnchoredPosition(anchoredPosition_ + Scale2(offset, Vector2{1.0f, 1.0f} - pivot_));
    WriteUnlessKept();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    SizeInputsSet(anchorMin_, anchorMax_, pivot_, sizeDelta_ + offset);
    sizeDelta_ += offset;
    placeKept_ = false;
    // The anchored position takes the pivot's share of the growth, which holds the lower-left
    // corner still.
    MoveAnchoredPosition(anchoredPosition_ + Scale2(offset, pivot_));
    WriteUnlessKept();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    PickUpNodeMove();
    const float parentSize = AxisOf(ParentRect().Size(), axis);
    Vector2 sizeDelta = sizeDelta_;
    // GetRect's size formula solved for the size delta: a size of 150 in a parent of 200 with
    // anchors 0 to 1 needs -50. The other axis keeps its value.
    SetAxis(sizeDelta, axis, size - parentSize * (AxisOf(anchorMax_, axis) - AxisOf(anchorMin_, axis)));
    SizeInputsSet(anchorMin_, anchorMax_, pivot_, sizeDelta);
    sizeDelta_ = sizeDelta;
    WriteUnlessKept();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // TransformPoint goes through the nodes above as well, so their positions must be written
    // before the corners are read.
    ResolveChain();
    const Rect r = GetRect();
    const Node& n = GetNode();
    return {n.TransformPoint({r.x, r.y, 0}), n.TransformPoint({r.x, r.y + r.height, 0}),
            n.TransformPoint({r.x + r.width, r.y + r.height, 0}), n.TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local) {
    rect.ResolveChain();
    const Vector3 s = rect.GetNode().LossyScale();
    // A zero scale cannot be inverted. On a false return the caller's local is left as it was.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    const Vector3 p = rect.GetNode().InverseTransformPoint(ScreenToWorldPoint(screenPoint));
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = {p.x, p.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    // The order matters: local has a value only once the conversion has returned true.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

}  // namespace quillfen::engine
