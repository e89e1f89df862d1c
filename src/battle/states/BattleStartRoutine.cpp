#include "battle/states/BattleStartRoutine.h"

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/states/RoleStateSupport.h"
#include "config/RoleCfg.h"

namespace quillfen {

bool BattleStartRoutine::Advance() {
    const int resume = step;
    step = -1;
    switch (resume) {
        case 0:
            // The round setup numbers each side 1, 2, 3 ...: the roles of a side come alive one after another.
            orderWait.emplace(StepsPerOrder * role->GetNavigator()->GetOrderIndex());
            return OrderWait();
        case 1:
            return OrderWait();
        case 2:
            return BlinkWait();
        default:
            return false;
    }
}

bool BattleStartRoutine::OrderWait() {
    if (orderWait->Tick()) {
        step = 1;
        return true;
    }
    if (!role->GetCfg().canBlink) return Finish();
    const std::shared_ptr<RoleEntity> target = role->GetTargetSelector()->FindBlinkTarget();
    if (!target) return Finish();
    blinkTarget = target;
    // Blinks that start together are heard once.
    BattleRuntime::PlaySoundWithCooldown(BlinkSound, BlinkSoundCooldown);
    if (IEffectSystem* effects = RoleStateSupport::Effects()) {
        effects->SpawnEffect(BlinkStartPath, role->GetPosition(), engine::Quaternion::Identity());
    }
    blinkWait.emplace(BlinkWaitSteps);
    return BlinkWait();
}

bool BattleStartRoutine::BlinkWait() {
    if (blinkWait->Tick()) {
        step = 2;
        return true;
    }
    Teleport();
    blinkWait.reset();
    blinkTarget.reset();
    return Finish();
}

void BattleStartRoutine::Teleport() {
    engine::Vector3 landing{};
    // A target that died or vanished during the wait has no landing point: the role stays.
    if (!role->GetTargetSelector()->GetBlinkPosition(blinkTarget.lock(), landing)) return;
    IBattlefieldNodes* board = RoleStateSupport::Board();
    IRoleView* view = role->GetLogicGameObject();
    if (!board || !view) return;
    // Every role view hangs under the unit container, so the target's parent gives the same world point.
    const engine::Vector3 point = board->ToWorld(landing);
    if (IEffectSystem* effects = RoleStateSupport::Effects()) {
        effects->SpawnEffect(BlinkEndPath, point, engine::Quaternion::Identity());
    }
    LogicTransformLerp& transform = view->GetTransform();
    transform.SetPosition(point);
    // Shown at the landing point at once rather than drawn sliding there.
    transform.SnapToLogic();
    board->UpdateRoleNode(*role);
}

bool BattleStartRoutine::Finish() {
    step = 3;
    return true;
}

}  // namespace quillfen
