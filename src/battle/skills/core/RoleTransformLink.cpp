/*
 * Keeps a homing shot supplied with a target pose whether or not the role still has a view. Each
 * read first copies the pose from the view if there is one and then answers from the remembered
 * copy, so losing the view simply freezes the answer.
 */
#include "battle/skills/core/RoleTransformLink.h"

#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"

namespace quillfen {

namespace {

// Null when the role is gone or has no view. The pointer is borrowed: callers use it at once and
// look it up again next time.
LogicTransformLerp* TransformOf(const std::weak_ptr<RoleEntity>& weak) {
    const std::shared_ptr<RoleEntity> role = weak.lock();
    IRoleView* view = role ? role->GetLogicGameObject() : nullptr;
    return view ? &view->GetTransform() : nullptr;
}

}  // namespace

// The first Refresh gives the link a real pose from the start; without it, a target lost before
// the first read would seem to stand at the default position.
RoleTransformLink::RoleTransformLink(const std::shared_ptr<RoleEntity>& role) : role_(role) {
    Refresh();
}

void RoleTransformLink::Refresh() const {
    if (const LogicTransformLerp* transform = TransformOf(role_)) {
        position_ = transform->GetPosition();
        rotation_ = transform->GetRotation();
    }
}

engine::Vector3 RoleTransformLink::GetPosition() const {
    Refresh();
    return position_;
}

engine::Quaternion RoleTransformLink::GetRotation() const {
    Refresh();
    return rotation_;
}

engine::Vector3 RoleTransformLink::GetForward() const {
    return GetRotation() * engine::Vector3::Forward();
}

// The remembered position is set as well, so the write still counts when there is no view.
void RoleTransformLink::SetPosition(engine::Vector3 position) {
    if (LogicTransformLerp* transform = TransformOf(role_)) transform->SetPosition(position);
    position_ = position;
}

void RoleTransformLink::SetRotation(engine::Quaternion rotation) {
    if (LogicTransformLerp* transform = TransformOf(role_)) transform->SetRotation(rotation);
    rotation_ = rotation;
}

void RoleTransformLink::SnapToLogic() {
    if (LogicTransformLerp* transform = TransformOf(role_)) transform->SnapToLogic();
}

void RoleTransformLink::Interpolate() {
    if (LogicTransformLerp* transform = TransformOf(role_)) transform->Interpolate();
}

}  // namespace quillfen
