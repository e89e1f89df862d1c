/*
 * Looks up the battle's systems by their registered names on each call and keeps no pointer, so an
 * answer fits the battle running at that moment. Data and Phase go one step further, through the
 * battle mode and the battle world. The effect helpers chain LogicPose, Effects and the spawn
 * itself, and stop quietly at the first link that is absent.
 */
#include "battle/board/BoardLinks.h"

#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/board/IBoardEquipment.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleShop.h"
#include "engine/core/Log.h"

namespace quillfen {

BattleWorld* BoardLinks::World() {
    return BattleRuntime::GetOptionalSystem<BattleWorld>(BattleWorld::ClassName);
}

BoardSystem* BoardLinks::Board() {
    return BattleRuntime::GetOptionalSystem<BoardSystem>(BoardSystem::ClassName);
}

IBattleShop* BoardLinks::Shop() {
    return BattleRuntime::GetOptionalSystem<IBattleShop>(IBattleShop::RegisteredName);
}

IBoardEquipment* BoardLinks::Equipment() {
    return BattleRuntime::GetOptionalSystem<IBoardEquipment>(IBoardEquipment::RegisteredName);
}

IEffectSystem* BoardLinks::Effects() {
    return BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey);
}

BattleData* BoardLinks::Data() {
    BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>(BattleModeSystem::ClassName);
    return mode ? mode->GetBattleData() : nullptr;
}

BattlePhase BoardLinks::Phase() {
    const BattleWorld* world = World();
    return world ? world->GetPhase() : BattlePhase::Preparing;
}

// Both tests are needed: the handle can still answer a node that is already marked as destroyed.
engine::Node* BoardLinks::LiveCard(const RoleEntity& role) {
    engine::Node* card = role.GetCardObject().Get();
    return card && !card->IsDestroyed() ? card : nullptr;
}

// The pose is a copy and stays as it was when the role moves on.
std::optional<BoardLinks::Pose> BoardLinks::LogicPose(const RoleEntity& role) {
    IRoleView* view = role.GetLogicGameObject();
    if (!view) return std::nullopt;
    const LogicTransformLerp& transform = view->GetTransform();
    return Pose{transform.GetPosition(), transform.GetRotation()};
}

// Unlike LogicPose this points into the view itself, so the pointer must not be kept longer than
// the view.
LogicTransformLerp* BoardLinks::LogicTransform(const RoleEntity& role) {
    IRoleView* view = role.GetLogicGameObject();
    return view ? &view->GetTransform() : nullptr;
}

void BoardLinks::SpawnEffectAt(std::string_view path, const RoleEntity& role) {
    if (const std::optional<Pose> pose = LogicPose(role)) SpawnEffect(path, pose->position, pose->rotation);
}

void BoardLinks::SpawnEffect(std::string_view path, engine::Vector3 position, engine::Quaternion rotation) {
    if (IEffectSystem* effects = Effects()) effects->SpawnEffect(path, position, rotation);
}


}  // namespace quillfen
