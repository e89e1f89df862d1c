#include "battle/states/RoleStateSupport.h"

#include <utility>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/StateRoutine.h"
#include "battle/states/IBattlefieldNodes.h"
#include "core/EntityManager.h"

namespace quillfen {

IBattlefieldNodes* RoleStateSupport::Board() {
    // Asked for by every moving role at every step; the running battle's board stays its board.
    static std::uint64_t foundIn = 0;
    static IBattlefieldNodes* found = nullptr;
    const std::uint64_t running = BattleRuntime::GetBindingSerial();
    if (running != 0 && running == foundIn) return found;
    IBattlefieldNodes* board = BattleRuntime::GetOptionalSystem<IBattlefieldNodes>(IBattlefieldNodes::SystemKey);
    // A battle without a board yet is asked again: one may still be registered.
    foundIn = board ? running : 0;
    found = board;
    return board;
}

IEffectSystem* RoleStateSupport::Effects() {
    return BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey);
}

std::shared_ptr<GameEntity> RoleStateSupport::FindEntity(const RoleEntity& role, int id) {
    // The battle world is the entity registry of its fight.
    auto* registry = dynamic_cast<EntityManager*>(role.GetBattleWorld());
    return registry ? registry->GetEntity(id) : nullptr;
}

void RoleStateSupport::CrossFade(RoleEntity& role, std::string_view state) {
    if (IRoleView* view = role.GetLogicGameObject()) view->CrossFade(state, CrossFadeSeconds);
}

void RoleStateSupport::SetSpeed(RoleEntity& role, float value) {
    if (IRoleView* view = role.GetLogicGameObject()) view->SetAnimatorFloat("Speed", value);
}

void RoleStateSupport::StandOnOwnCell(RoleEntity& role) {
    IRoleView* view = role.GetLogicGameObject();
    IBattlefieldNodes* board = Board();
    const int cell = role.GetNavigator()->GetCellIndex();
    if (!view || !board || cell < 0) return;
    LogicTransformLerp& transform = view->GetTransform();
    const engine::Vector3 point = board->ToWorld(board->GetNodePosition(cell));
    if ((point - transform.GetPosition()).SqrMagnitude() > SamePointSqr) transform.MoveTo(point, 0.0f);
}

void RoleStateSupport::ZeroForceStep(RoleEntity& role, int ms) {
    Steering& steering = role.GetNavigator()->GetSteering();
    steering.Seek(engine::Vector3::Zero(), ms);
    SetSpeed(role, steering.GetVelocity().SqrMagnitude());
}

void RoleStateSupport::AdvanceRoutine(RoleEntity& role) {
    if (!role.stateRoutine) return;
    std::unique_ptr<StateRoutine> running = std::move(role.stateRoutine);
    const bool suspended = running->Advance();
    // A routine set while this one ran is newer and stays.
    if (suspended && !role.stateRoutine) role.stateRoutine = std::move(running);
}


}  // namespace quillfen
