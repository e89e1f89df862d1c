/*
 * Picks whom a role attacks and where a blinking role lands. Both searches walk the list from
 * GetEnemies and compare squared distances, which order candidates as real distances do without a
 * square root. FindTargetInRange stores its result through SetTarget, and IsTargetInRange later
 * tests that stored target; FindBlinkTarget only returns its pick, which the caller hands to
 * GetBlinkPosition.
 */
#include "battle/role/TargetSelector.h"

#include <limits>
#include <stdexcept>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IBattlefieldGraph.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "config/RoleCfg.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

int CellOf(const RoleEntity& role) {
    const RoleNavigator* navigator = role.GetNavigator();
    // -1 stands for a role without a navigator and is passed on to the graph as it is.
    return navigator ? navigator->GetCellIndex() : -1;
}

}  // namespace

const IBattleWorld::RoleList& TargetSelector::GetEnemies() const {
    IBattleWorld* world = owner_->GetBattleWorld();
    const Camp camp = owner_->GetCamp();
    // Tested before the world, so a role of neither camp throws even when it has no world.
    if (camp != Camp::Player && camp != Camp::Monster) throw std::logic_error("类型报错");
    if (!world) {
        // Static because the method returns a reference, which must stay valid after the call.
        static const IBattleWorld::RoleList none;
        return none;
    }
    return camp == Camp::Player ? world->GetMonsterRoles() : world->GetPlayerRoles();
}

bool TargetSelector::FindTargetInRange() {
    const float range = owner_->GetPropertyValue(PropertyId::AttackRange);
    const float rangeSquared = range * range;
    const IBattleWorld::RoleList& enemies = GetEnemies();
    const engine::Vector3 own = owner_->GetPosition();
    // The best so far by its place in the list: no reference count touched per candidate.
    const std::shared_ptr<RoleEntity>* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // Walks from the back, and the strict comparison below keeps the first of two equal distances,
    // so on a tie the enemy later in the list wins.
    for (std::size_t i = enemies.size(); i-- > 0;) {
        const std::shared_ptr<RoleEntity>& enemy = enemies[i];
        if (!enemy) continue;
        const float distance = SquaredDistance(enemy->GetPosition(), own);
        // Strictly inside the range: with range 3 the limit is 9, so an enemy exactly 3 away is
        // not chosen, though IsTargetInRange still accepts one at that distance.
        if (!(distance < rangeSquared)) continue;
        // The first taunting enemy met from the back ends the search, even if another one is
        // nearer.
        if (enemy->GetProperties().isTaunting) {
            engine::Log::Debug("Role", BattleRuntime::GetText(enemy->GetCfg().name) + "正在嘲讽,直接制定为目标");
            SetTarget(enemy);
            return true;
        }
        if (distance < bestDistance) {
            best = &enemy;
            bestDistance = distance;
        }
    }
    if (best == nullptr) {
        SetTarget(nullptr);
        return false;
    }
    SetTarget(*best);
    return true;
}

bool TargetSelector::IsTargetInRange() const {
    const float range = owner_->GetPropertyValue(PropertyId::AttackRange);
    const RoleEntity* target = PeekTarget();
    if (!target || target->IsDead()) return false;
    return SquaredDistance(owner_->GetPosition(), target->GetPosition()) <= range * range;
}

std::shared_ptr<RoleEntity> TargetSelector::FindBlinkTarget() const {
    IBattleWorld* world = owner_->GetBattleWorld();
    ISystemContainer* context = world ? world->GetContext() : nullptr;
    const IBattlefieldGraph* graph = context ? context->Get<IBattlefieldGraph>(IBattlefieldGraph::SystemKey) : nullptr;
    std::shared_ptr<RoleEntity> pick;
    // Starts below any squared distance, so an enemy in the same row counts even at distance 0; a
    // negative value also means that no such enemy has been found yet.
    float bestRow = -1.0f;
    float bestAny = 0.0f;
    const engine::Vector3 own = owner_->GetPosition();
    const int ownCell = CellOf(*owner_);
    for (const std::shared_ptr<RoleEntity>& enemy : GetEnemies()) {
        if (!enemy || enemy.get() == owner_ || enemy->GetCfg().canBlink) continue;
        const float distance = SquaredDistance(enemy->GetPosition(), own);
        const bool sameRow = graph && graph->IsSameRow(ownCell, CellOf(*enemy));
        if (sameRow && distance > bestRow) {
            pick = enemy;
            bestRow = distance;
        } else if (bestRow < 0.0f && distance > bestAny) {
            pick = enemy;
            bestAny = distance;
        }
    }
    return pick;
}

engine::Vector3 TargetSelector::GetBlinkLandingPosition(const RoleEntity& target) const {
    const IBattlefieldGraph* graph = BattleRuntime::GetOptionalSystem<IBattlefieldGraph>(IBattlefieldGraph::SystemKey);
    // The same triple that marks a board with no free cell, so GetBlinkPosition reports false for
    // a missing graph too.
    if (!graph) return {-999.0f, -999.0f, -999.0f};
    return graph->GetNodePositionChecked(CellOf(target), owner_->GetCamp() == Camp::Player);
}

bool TargetSelector::GetBlinkPosition(const std::shared_ptr<RoleEntity>& target, engine::Vector3& position) const {
    if (!target || !target->GetLogicGameObject() || target->IsDead()) {
        position = engine::Vector3::Zero();
        return false;
    }
    position = GetBlinkLandingPosition(*target);
    // Compares against -990 rather than testing for exactly -999, and all three axes must be below
    // it to mean no landing point.
    return !(position.x < -990.0f && position.y < -990.0f && position.z < -990.0f);
}

}  // namespace quillfen
