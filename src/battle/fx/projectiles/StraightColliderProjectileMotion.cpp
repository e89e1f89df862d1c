/*
 * Flies the shot in Tick and tests its shape against roles in LateTick, which relies on the pose
 * Tick last gave the shape. The remaining distance selects the phase: flight while positive, then
 * linger, then Finish. View and shape are both optional.
 */
#include "battle/fx/projectiles/StraightColliderProjectileMotion.h"

#include <memory>

#include "battle/fx/IBattleRoles.h"
#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "battle/fx/collision/VCollisionSphere.h"

namespace quillfen {

void StraightColliderProjectileMotion::Tick(int ms) {
    if (distance > 0.0f) {
        const float step = speed * static_cast<float>(ms) * 0.001f;
        // Without a view the shot still keeps its timing (arrival, linger), moving nothing.
        if (const auto self = logicTransform.lock()) {
            const engine::Vector3 position = self->GetPosition() + direction * step;
            self->SetPosition(position);
            if (collisionShape && collisionShape->enable) {
                collisionShape->UpdateTransform(VInt3::FromVector3(position), VInt3::FromVector3(self->GetForward()));
            }
        }
        // The last step is not clamped: at speed 10 and 33 ms, a distance of 0.5 goes to 0.17,
        // then -0.16, overshooting by 0.16.
        distance -= step;
        if (!(distance > 0.0f)) onArrive.Invoke();
        return;
    }
    if (lingerMs >= 1) {
        // Lingering starts the step after arrival; with 33 ms steps, 50 goes to 17, then -16,
        // which finishes in that same step.
        lingerMs -= ms;
        if (lingerMs > 0) return;
    }
    Finish();
}

void StraightColliderProjectileMotion::LateTick() {
    if (!collisionShape || !collisionShape->enable || onCollide.empty()) return;
    const auto roles = GetBattleRoles();
    if (!roles) return;
    // Hold the shape: a handler may replace the field meanwhile.
    const std::shared_ptr<VCollisionShape> shape = collisionShape;
    for (const auto& list : {roles->GetPlayerRoles(), roles->GetMonsterRoles()}) {
        for (const std::shared_ptr<ICollisionRole>& role : list) {
            if (!role) continue;
            VCollisionShape* body = role->GetCollisionShape();
            if (body && shape->Intersects(*body)) onCollide.Invoke(role);
        }
    }
}

}  // namespace quillfen
