// A box in the XY plane on a node, for 2D contacts: a trigger zone, or an
// object dragged over one. The box is centred at `offset` in the node's local
// XY plane with the given local size; its world bounds are the axis-aligned box
// around its four transformed corners, so it follows the node's position and
// scale (a rotated node gets the box that holds its turned corners).
//
// An enabled collider on an active node takes part in the 2D contacts of
// Physics2D from OnEnable to OnDisable, and steps them once per frame from its
// LateUpdate (the first such collider of a frame does).
#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

// The world bounds of a 2D collider: min and max corners.
struct Bounds2D {
    Vector2 min;
    Vector2 max;
};

class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}, bool isTrigger = false)
        : size_(size), offset_(offset), isTrigger_(isTrigger) {}

    std::string_view TypeName() const override { return "BoxCollider2D"; }
    std::shared_ptr<Component> Clone() const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaSeconds) override;

    Vector2 Size() const { return size_; }
    // Test seam: the collider tests resize a box.
    // Negative extents count as their absolute value.
    void SetSize(Vector2 size) { size_ = size; }
    // Test seam: the touch zone tests set and read the box's offset.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // A trigger reports contacts and blocks nothing; a contact needs a trigger on one side.
    bool IsTrigger() const { return isTrigger_; }

    Bounds2D WorldBounds() const;

private:
    Vector2 size_{1, 1};
    Vector2 offset_{};
    bool isTrigger_ = false;
};

}  // namespace quillfen::engine
