// LogicTransformLerp: the logic pose of one battle scene object (a role view,
// a projectile, an effect). The logic sets a position and a rotation once per
// 33 ms step; every rendered frame Interpolate places the object's scene node
// between the previous and the current logic pose by the battle's render
// interpolation factor. Each half (position, rotation) is drawn only during
// the frames that follow the logic step that set it.
//
// Owned by the scene object's logic component (LogicGameObject), which makes
// it when it wakes; it drives that object's node through a checked handle, so
// a destroyed node is simply no longer written. Logic code uses the few scene
// operations below instead of touching the node.
#pragma once

#include "battle/fx/ILogicTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class LogicTransformLerp : public ILogicTransform {
public:
    explicit LogicTransformLerp(engine::NodeHandle owner) : owner_(std::move(owner)) {}

    engine::Vector3 GetPosition() const override { return currentPosition_; }
    void SetPosition(engine::Vector3 position) override;
    // As SetPosition; the second value is not used.
    void MoveTo(engine::Vector3 position, float /*unused*/) { SetPosition(position); }
    engine::Quaternion GetRotation() const override { return currentRotation_; }
    void SetRotation(engine::Quaternion rotation) override;
    // The current rotation applied to (0, 0, 1).
    engine::Vector3 GetForward() const override;
    // Looks along the direction to the other transform (world up); the identity when both stand together.
    void TurnToward(const LogicTransformLerp& other);

    // Render side, once per rendered frame.
    void Interpolate() override;
    // Puts the node at the current logic pose now and stops interpolating until the next set.
    void SnapToLogic() override;

    engine::NodeHandle GetLogicGameObject() const { return owner_; }
    LogicTransformLerp& GetLogicTransform() { return *this; }
    // The parent of the owner's node; null without an owner or a parent.
    engine::Node* GetParent() const;
    void SetParent(engine::Node* parent);
    void SetScale(engine::Vector3 scale);
    // The owner's child at the index; null without an owner or outside its children.
    engine::Node* GetChild(int index) const;
    // The component T on the owner's node itself, or null.
    template <class T>
    T* GetRootComponent() const {
        engine::Node* node = owner_.Get();
        return node ? node->GetComponent<T>() : nullptr;
    }
    // The first component T on the owner's node or below it, depth first, on active nodes only; or null.
    template <class T>
    T* GetViewComponent() const {
        engine::Node* node = owner_.Get();
        return node ? node->GetComponentInChildren<T>() : nullptr;
    }

    // Test seam: the view tests read the raw halves the drawing blends.
    engine::Vector3 GetPreviousPosition() const { return previousPosition_; }
    engine::Quaternion GetPreviousRotation() const { return previousRotation_; }
    int GetPositionFrame() const { return positionFrame_; }

private:
    int positionFrame_ = 0;
    int rotationFrame_ = 0;
    engine::NodeHandle owner_;
    engine::Vector3 previousPosition_{};
    engine::Vector3 currentPosition_{};
    // Both halves start at the identity, so an early interpolation never blends from a zero rotation.
    engine::Quaternion previousRotation_ = engine::Quaternion::Identity();
    engine::Quaternion currentRotation_ = engine::Quaternion::Identity();
    // GetForward of currentRotation_, worked out at its first read after each SetRotation.
    mutable engine::Vector3 forward_{};
    mutable bool forwardKnown_ = false;
};

}  // namespace quillfen
