// RoleTransformLink: a role's logic transform as a projectile sees it. A homing
// projectile follows its target through this link; the link reads the pose of
// the role's view at every call and remembers the last one it saw, so a shot
// whose target was taken off the board flies on to where the target stood
// (and still arrives there) instead of losing its target.
//
// Made by the launchers, one per shot, and owned by the shot's arrival handler
// (which the projectile motion owns); the motion itself keeps it weakly. It
// keeps the role weakly.
#pragma once

#include <memory>

#include "battle/fx/ILogicTransform.h"

namespace quillfen {

class RoleEntity;

class RoleTransformLink : public ILogicTransform {
public:
    explicit RoleTransformLink(const std::shared_ptr<RoleEntity>& role);

    engine::Vector3 GetPosition() const override;
    engine::Quaternion GetRotation() const override;
    engine::Vector3 GetForward() const override;
    // Writes go to the role's view while it has one.
    void SetPosition(engine::Vector3 position) override;
    void SetRotation(engine::Quaternion rotation) override;
    void SnapToLogic() override;
    void Interpolate() override;

private:
    // Refreshes the remembered pose from the view, when there is one.
    void Refresh() const;

    std::weak_ptr<RoleEntity> role_;
    mutable engine::Vector3 position_{};
    mutable engine::Quaternion rotation_ = engine::Quaternion::Identity();
};

}  // namespace quillfen
