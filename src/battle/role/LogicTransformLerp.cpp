/*
 * Keeps an object's last two logic poses and draws its scene node between them. The setters shift
 * the current half to previous and stamp it with the logic frame; Interpolate compares those
 * stamps with the running frame to decide which halves to write. The pose is held here and not
 * read back from the node, so once the node is gone the logic still works and only the drawing
 * stops.
 */
#include "battle/role/LogicTransformLerp.h"

#include <algorithm>
#include <cmath>

#include "battle/role/BattleRuntime.h"

namespace quillfen {

namespace {

// Component-wise blend normalised to unit length; no shortest-arc flip, so the
// drawn pose follows the two logic rotations exactly as they were set.
engine::Quaternion BlendRotations(engine::Quaternion a, engine::Quaternion b, float t) {
    const float x = a.x + (b.x - a.x) * t;
    const float y = a.y + (b.y - a.y) * t;
    const float z = a.z + (b.z - a.z) * t;
    const float w = a.w + (b.w - a.w) * t;
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    // Opposite inputs can cancel out: a rotation and its negation at t 0.5 sum to length zero,
    // which cannot be divided by. Written this way round, the test catches NaN too.
    if (!(length > 0.0f)) return engine::Quaternion::Identity();
    return {x / length, y / length, z / length, w / length};
}

}  // namespace

void LogicTransformLerp::SetPosition(engine::Vector3 position) {
    // Setting 2 and then 5 leaves previous 2 and current 5, drawn at 3.5 when the factor is 0.5.
    previousPosition_ = currentPosition_;
    currentPosition_ = position;
    positionFrame_ = BattleRuntime::GetLogicFrameCount();
}

void LogicTransformLerp::SetRotation(engine::Quaternion rotation) {
    previousRotation_ = currentRotation_;
    currentRotation_ = rotation;
    // The cached forward belongs to the old rotation; without this, GetForward would go on
    // returning it.
    forwardKnown_ = false;
    rotationFrame_ = BattleRuntime::GetLogicFrameCount();
}

engine::Vector3 LogicTransformLerp::GetForward() const {
    // A standing role reads its forward every step and turns seldom.
    if (!forwardKnown_) {
        forward_ = currentRotation_ * engine::Vector3::Forward();
        forwardKnown_ = true;
    }
    return forward_;
}

void LogicTransformLerp::TurnToward(const LogicTransformLerp& other) {
    const engine::Vector3 direction = other.currentPosition_ - currentPosition_;
    // Two objects on the same spot give a zero vector, which has no direction to normalise.
    if (engine::Vector3::Dot(direction, direction) == 0.0f) {
        SetRotation(engine::Quaternion::Identity());
        return;
    }
    SetRotation(engine::Quaternion::LookRotation(direction.Normalized(), engine::Vector3::Up()));
}

void LogicTransformLerp::Interpolate() {
    // Most objects stand still through most steps: nothing to draw, so the node is not even looked up.
    const int frame = BattleRuntime::GetLogicFrameCount();
    if (positionFrame_ != frame && rotationFrame_ != frame) return;
    engine::Node* node = owner_.Get();
    if (!node) return;
    const float t = std::clamp(BattleRuntime::GetRenderUpdateInterpolation(), 0.0f, 1.0f);
    if (positionFrame_ == frame) {
        node->SetPosition(previousPosition_ + (currentPosition_ - previousPosition_) * t);
    }
    if (rotationFrame_ == frame) {
        node->SetRotation(BlendRotations(previousRotation_, currentRotation_, t));
    }
}

void LogicTransformLerp::SnapToLogic() {
    if (engine::Node* node = owner_.Get()) {
        node->SetPosition(currentPosition_);
        node->SetRotation(currentRotation_);
    }
    // Clearing both stamps keeps Interpolate from sliding the node back towards the previous pose,
    // which still holds the old values.
    positionFrame_ = -1;
    rotationFrame_ = -1;
}

engine::Node* LogicTransformLerp::GetParent() const {
    engine::Node* node = owner_.Get();
    return node ? node->Parent() : nullptr;
}

void LogicTransformLerp::SetParent(engine::Node* parent) {
    if (engine::Node* node = owner_.Get()) node->SetParent(parent);
}

void LogicTransformLerp::SetScale(engine::Vector3 scale) {
    if (engine::Node* node = owner_.Get()) node->SetLocalScale(scale);
}

engine::Node* LogicTransformLerp::GetChild(int index) const {
    engine::Node* node = owner_.Get();
    // A negative index would become a huge one in the unsigned cast below.
    if (!node || index < 0) return nullptr;
    return node->Child(static_cast<std::size_t>(index));
}

}  // namespace quillfen
