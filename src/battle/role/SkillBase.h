// SkillBase: the base of every skill a role has (its basic attack, its
// special skill, a skill swapped in for the basic attack). It holds the row,
// the owner, the kind and the remaining cooldown, gives the shared helpers
// (parameters, attack scaling, the damage record of a hit, the cast effect and
// sounds) and four hooks that buffs and passive skills subscribe to.
//
// Made only through Create, which builds the class named in the row (SkillCfg
// column 6) from the closed SkillFactory; owned by the role's abilities. It
// keeps its owner weakly. Concrete classes override what they handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/role/ClassFactory.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/SkillKind.h"
#include "core/CallbackList.h"

namespace quillfen {

class RoleEntity;
class SkillCfg;

class SkillBase;
using SkillFactory = ClassFactory<SkillBase>;

class SkillBase {
public:
    virtual ~SkillBase() = default;
    SkillBase(const SkillBase&) = delete;
    SkillBase& operator=(const SkillBase&) = delete;

    // The skill of that row for the owner, initialised, not activated; null
    // (with an error log) for an id without a row or a class name no skill has.
    static std::shared_ptr<SkillBase> Create(const std::shared_ptr<RoleEntity>& owner, std::string_view skillId);
    // The registry Create builds from; skill classes join it by name.
    static SkillFactory& Factory();

    // At the start of every fight, on the special skill; passive skills subscribe here.
    virtual void Activate() {}
    // The role casts it; overrides start the animation and hook "AttackPoint".
    virtual void Cast() {}
    // When the role's abilities are cleared; overrides undo what Activate or Cast added.
    virtual void Deactivate() {}
    // Counts the cooldown down while it is at least 1 (it may end below 0).
    virtual void Tick(int ms);
    // Spawns the cast effect at the owner's view and plays the cast sound.
    virtual void OnAttackPoint();
    // Owner, row, id and level (column 7 minus 1).
    virtual void Init(const std::shared_ptr<RoleEntity>& owner, const SkillCfg& cfg);

    SkillKind GetKind() const { return kind; }
    void SetKind(SkillKind value) { kind = value; }
    const SkillCfg& GetCfg() const { return *cfg; }
    std::shared_ptr<RoleEntity> GetOwner() const { return owner.lock(); }
    const std::string& GetId() const { return id; }
    int GetLevel() const { return level; }

    // Remaining cooldown in ms; ready while below 1.
    int GetCooldown() const { return cooldownMs; }
    void SetCooldown(int ms) { cooldownMs = ms; }
    void ResetCooldown() { cooldownMs = 0; }

    // The row's params split at every ";", entries unchanged (empty ones
    // included). A class that reads them declares ParamPattern, one letter per
    // entry, which the skill factory keeps for the data validator: f a float,
    // i a whole number, s a resource path, b a BuffCfg id, k a SkillCfg id,
    // - an entry that is not read.
    std::vector<std::string> GetParams() const;
    const std::string& GetHitEffectPath() const;
    const std::string& GetCastEffectPath() const;
    // base + Attack x (1 + AttackPerc) x ratio of the owner.
    float ScaleByAttack(float base, float ratio) const;
    // A hit by this skill: its damage type, the amount raised by the owner's
    // bonus for the type, and the owner's ignore, critical and accuracy values.
    std::shared_ptr<DamageInfo> CreateDamageInfo(float amount) const;
    void PlayCastSound() const;
    void PlayHitSound() const;

    // Raised by the concrete attack skills, never by the base.
    CallbackList<void()> onAttack;  // an attack strikes, before the hit is resolved
    CallbackList<void()> onHit;     // a landed hit has been applied
    DamageHook onBeforeHit;         // the hit's record, before the hit check
    DamageHook onAfterHit;          // the hit's record, after every hit check

protected:
    SkillBase() = default;

    std::string id;
    SkillKind kind = SkillKind::none;
    std::weak_ptr<RoleEntity> owner;
    int cooldownMs = 0;
    int level = 0;
    const SkillCfg* cfg = nullptr;
};

}  // namespace quillfen
