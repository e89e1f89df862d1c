// RoleAbilities: a role's two skills (basic attack, special skill), the buffs
// on it and its fate ids. Each logic step it counts the skills' cooldowns down
// and runs the buffs' time, dropping the buffs that have ended; it answers the
// buff lookups of buffs, skills and the fate system, and is cleared when the
// role dies or leaves the scene.
//
// Owned by its role (RoleEntity::abilities); it shares the ownership of its
// skills and buffs. Buffs join through RoleEntity::AddBuff, which applies the
// group rule first.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class BuffBase;
class RoleEntity;
class SkillBase;

class RoleAbilities {
public:
    // Builds the basic attack and, unless the row says exactly "0", the special
    // skill; takes the row's fate ids. The owner must be shared-owned already.
    explicit RoleAbilities(const std::shared_ptr<RoleEntity>& owner);

    RoleEntity& GetOwner() const { return *owner_; }
    // Null only when the row's attack skill cannot be built (logged by the factory).
    const std::shared_ptr<SkillBase>& GetAttackSkill() const { return attackSkill_; }
    // Swaps the basic attack; the replaced skill is not deactivated here.
    void SetAttackSkill(std::shared_ptr<SkillBase> skill) { attackSkill_ = std::move(skill); }
    const std::shared_ptr<SkillBase>& GetActiveSkill() const { return activeSkill_; }
    std::vector<std::string>& GetFateIds() { return fateIds_; }
    // The buffs in list order (a snapshot of pointers).
    std::vector<BuffBase*> GetBuffs() const;
    // Test seam: the skill and buff tests count a role's buffs without copying the list.
    std::size_t GetBuffCount() const { return buffs_.size(); }

    // Appends the buff; no other check.
    void AddBuff(std::shared_ptr<BuffBase> buff);
    // Skills, then buffs; ended buffs are dropped (the last one takes their place) without a tick.
    void Tick(int ms);
    void ResetCooldowns();
    void ActivateSpecial();
    // Deactivates both skills, removes every buff (not replaced) and empties the list.
    void Clear();

    // First match in list order, ended-but-not-dropped buffs included.
    BuffBase* FindBuffByClass(std::string_view className) const;
    BuffBase* FindBuffByGroup(std::string_view groupKey) const;
    bool HasBuff(std::string_view buffId) const;
    // As FindBuffByGroup, skipping buffs that have ended: the one a new buff of the group replaces.
    BuffBase* FindActiveBuffByGroup(std::string_view groupKey) const;

private:
    RoleEntity* owner_;
    std::shared_ptr<SkillBase> attackSkill_;
    std::shared_ptr<SkillBase> activeSkill_;
    std::vector<std::shared_ptr<BuffBase>> buffs_;
    // Buffs emptied out by Clear, kept alive until the next Tick: Clear runs
    // inside hits and events (a death), whose callback walks may still be
    // about to call the handlers of these very buffs.
    std::vector<std::shared_ptr<BuffBase>> cleared_;
    std::vector<std::string> fateIds_;
};

}  // namespace quillfen
