// The rectangle of a UI node: anchors in the parent's rectangle, a pivot, a
// size delta and an anchored position, in the parent's local units. It lives
// on the node (shared-owned like every component) and drives the node's local
// x and y, so that world positions, tweens of the local position and the scene
// graph keep working: a move of the node made from outside is picked up as a
// change of the anchored position the next time the rectangle is read.
//
// Canvas space here is the root canvas's local space; world space for UI is
// screen pixels (origin lower left, y up), which is what the overlay canvases
// of both backends draw in.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {

class RectTransform final : public Component {
public:
    static constexpr int kKeptSlot = UiNodeSlots::kRectTransform;
    std::string_view TypeName() const override { return "RectTransform"; }
    int KeptSlot() const override { return kKeptSlot; }
    std::shared_ptr<Component> Clone() const override;
    ~RectTransform() override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    // Test seam: the rectangle tests move one anchor at a time; the game sets both with SetAnchors.
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);

    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position, so the rectangle moves around its new pivot.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);

    // Lower-left and upper-right corner offsets from the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the width (axis 0) or height (axis 1) the rectangle has with its present anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vector2 size) {
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }

    // The rectangle in this node's local space, relative to the pivot. Kept until its size inputs, its
    // parent's rectangle or its parent change. A change of its anchors, pivot, size delta or anchored
    // position is noted to the parent (Node::ChildrenStamp); one worked out anew from the parent's rectangle
    // is not (the parent's readers compare that rectangle themselves).
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    // World corners (screen pixels for overlay canvases): lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Writes the anchored position into the node's local position (and picks up outside moves first).
    // The getters above call it as they need it, the canvases' pass for the rectangles whose place is due.
    void Resolve() const;
    // The canvases' pass after the layout: every rectangle of an active node whose place may have moved
    // writes it (one new, activated or moved under another parent, or one whose parent's rectangle changed).
    // A place depends on the parent's rectangle, never on the parent's place, so their order does not
    // matter. A node moved from outside keeps the position it was given; the rectangle picks the move up
    // when next read.
    static void ResolveDuePlaces();
    // Resolves this rectangle and every rectangle above it, so world positions read from the node are current.
    void ResolveChain() const;

    // The node's RectTransform, or null for a node outside the UI.
    static RectTransform* Of(const Node* node) {
        return node ? static_cast<RectTransform*>(node->KeptComponent(kKeptSlot)) : nullptr;
    }

    // --- conversions (overlay canvases: world == screen pixels) ---
    // A screen point to this rectangle's local space. False when the rectangle is degenerate (zero scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }
    static Vector3 ScreenToWorldPoint(Vector2 screen) { return {screen.x, screen.y, 0.0f}; }

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void PickUpNodeMove() const;
    void WritePosition() const;
    void WriteUnlessKept() const;
    // Sets the anchored position from a change of the offsets, noting a move to the node's parent.
    void MoveAnchoredPosition(Vector2 v);
    // The kept rectangle is worked out again at its next read, and so are those of the rectangles below it.
    // A rectangle marked so has every rectangle below it marked too (one is worked out only after its
    // parent's), so marking stops where it finds one marked.
    void MarkRectDirty() const;
    void MarkChildRectsDirty() const;
    // Puts this rectangle's place on the canvases' next pass.
    void PlaceDue() const;
    // Marks the kept rectangle when a size input moved (bit for bit, so a value set again keeps it).
    void SizeInputsSet(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{};
    // The local x, y we last wrote to the node: a difference means someone moved the node.
    mutable std::optional<Vector2> written_;
    // The anchored position was set while the rectangle had no node yet.
    bool presetPosition_ = false;
    mutable bool rectDirty_ = true;
    mutable Rect rect_{};
    // The node's local x, y are the place last written and nothing that place is worked out from (the
    // anchored position, anchors, pivot, the parent and its rectangle) has changed since: Resolve writes
    // nothing. Asked for every rectangle of a chain each time a point is projected into a canvas.
    mutable bool placeKept_ = false;
    mutable const Node* placedUnder_ = nullptr;
    // Its place in the list of due places, while it stands there.
    mutable std::size_t dueAt_ = kNotDue;
    static constexpr std::size_t kNotDue = static_cast<std::size_t>(-1);
};

}  // namespace quillfen::engine
