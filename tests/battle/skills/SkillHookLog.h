// Records the order in which a hit's hooks run, for the skill tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "core/MessageDispatcher.h"

namespace quillfen::test {

// Turns the callbacks of one or more hits into a list of short names, so a test can compare the
// order of hooks or count one of them. Watch binds the handlers by plain pointer and nothing here
// unsubscribes, so the log must outlive every later raise of the watched hooks. Dodges go to a
// separate list, and their handler is not bound by Watch: a test has to connect it.
class SkillHookLog {
public:
    // Subscribes to the skill's four hooks and the target's two.
    void Watch(SkillBase& skill, RoleEntity* target = nullptr) {
        skill.onAttack.Add(Delegate<void()>(this, &SkillHookLog::Attack));
        skill.onHit.Add(Delegate<void()>(this, &SkillHookLog::Hit));
        skill.onBeforeHit.Add(DamageHook::Callback(this, &SkillHookLog::BeforeHit));
        skill.onAfterHit.Add(DamageHook::Callback(this, &SkillHookLog::AfterHit));
        if (target) {
            target->onHit.Add(DamageHook::Callback(this, &SkillHookLog::TargetHit));
            target->onDamaged.Add(DamageHook::Callback(this, &SkillHookLog::Damaged));
        }
    }
    // Matches whole names, so "hit" does not count "targetHit". A name never recorded gives 0.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& entry : order) n += entry == name ? 1 : 0;
        return n;
    }
    void Attack() { order.push_back("attack"); }
    void Hit() { order.push_back("hit"); }
    void BeforeHit(const std::shared_ptr<DamageInfo>&) { order.push_back("before"); }
    void AfterHit(const std::shared_ptr<DamageInfo>& info) {
        order.push_back("after");
        // Shares ownership, so a test can still read the last hit's details once the hit is over.
        lastAfter = info;
    }
    void TargetHit(const std::shared_ptr<DamageInfo>&) { order.push_back("targetHit"); }
    void Damaged(const std::shared_ptr<DamageInfo>&) { order.push_back("damaged"); }
    void Dodged(std::int32_t entityId, const std::shared_ptr<GameEntity>& about) {
        // An entity that is no RoleEntity is recorded as a null pointer; the entry itself is still
        // added.
        dodges.emplace_back(entityId, std::dynamic_pointer_cast<RoleEntity>(about));
    }

    std::vector<std::string> order;
    std::shared_ptr<DamageInfo> lastAfter;
    std::vector<std::pair<std::int32_t, std::shared_ptr<RoleEntity>>> dodges;
};

}  // namespace quillfen::test
