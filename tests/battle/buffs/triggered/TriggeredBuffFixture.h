// The triggered buffs' fixture: the skill fixture (real projectile and effect
// systems, a dead state that clears the abilities) with the triggered buff
// classes registered, the rows they create by id, roles with melee, shooting
// and splash basic attacks, and shortcuts to put a buff on a role and to
// resolve one basic-attack hit. The rows "StunBuff_1", "GhostHitBuff_1" and
// "HealDownBuff" name the role fixture's stat buff, so their arrival shows
// as a property change on the target.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/buffs/triggered/RegisterTriggeredBuffs.h"
#include "battle/skills/core/AttackSkill.h"
#include "config/BuffCfg.h"
#include "core/EventIds.h"
#include "support/SkillFixture.h"

namespace quillfen::test {

// What the three marker rows add to the role they land on.
constexpr PropertyId StunMark = PropertyId::StateRefuse;
constexpr PropertyId GhostMark = PropertyId::Accuracy;
constexpr PropertyId HealDownMark = PropertyId::HealPerc;

// One buff row; the cells this folder's classes read, the rest empty.
struct BuffSpec {
    BuffSpec(std::string rowId, std::string rowClass) : id(std::move(rowId)), className(std::move(rowClass)) {}
    BuffSpec& Group(std::string key) {
        group = std::move(key);
        return *this;
    }
    BuffSpec& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
    BuffSpec& Damage(int type) {
        damageType = type;
        return *this;
    }
    BuffSpec& Level(int value) {
        level = value;
        return *this;
    }
    BuffSpec& Modifier(int propertyId, float amount) {
        property = propertyId;
        value = amount;
        return *this;
    }
    // Cells 15 to 20 joined by "|".
    BuffSpec& Observer(std::string cells) {
        observer = std::move(cells);
        return *this;
    }

    std::string id;
    std::string className;
    std::string group;  // empty: the id
    float duration = 0.0f;
    int damageType = 0;
    int level = 1;
    int property = 0;  // 0: no modifier
    float value = 0.0f;
    std::string observer;  // empty: none
    std::string attachedEffect = "0";
};

inline std::string BuffRowOf(const BuffSpec& s) {
    std::string row = s.id + "|icon|name|desc|detail|" + (s.group.empty() ? s.id : s.group) + "|" + s.className + "|" +
                      std::to_string(s.duration) + "|0|0|" + s.attachedEffect + "|" + std::to_string(s.damageType) +
                      "|" + std::to_string(s.level) + "|";
    row += s.property != 0 ? std::to_string(s.property) + "|" + std::to_string(s.value) : "|";
    if (!s.observer.empty()) row += "|" + s.observer;
    return row;
}

class TriggeredBuffFixture : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        RegisterTriggeredBuffs();
        AddPrefab("Prefab/Projectile/Arrow");
        AddSkillRow(SkillRow("Melee", "MeleeAttack"));
        AddSkillRow(SkillRow("Shot", "ProjectileAttack", 1, 0, "Prefab/Projectile/Arrow"));
        AddSkillRow(SkillRow("Splash", "SputteringAttack", 1, 0, "Prefab/Projectile/Arrow;0;0.5;3"));
        AddRole("Fighter", "Melee");
        AddRole("Archer", "Shot");
        AddRole("Splasher", "Splash");
        RoleRowBuilder dodger;
        dodger.id = "Dodger";
        dodger.dodge = 90.0f;
        dodger.attackSkillId = "Melee";
        AddRoleRow(dodger);
        AddBuffRow(BuffRow("StunBuff_1", "Stun", stunClass, 1.5f, static_cast<int>(StunMark), 1.0f));
        AddBuffRow(BuffRow("GhostHitBuff_1", "GhostHit", "TestStatBuff", 3.0f, static_cast<int>(GhostMark), 1.0f));
        AddBuffRow(BuffRow("HealDownBuff", "HealDown", "TestStatBuff", 3.0f, static_cast<int>(HealDownMark), 1.0f));
        AddBuffRow(BuffRow("GoblinBuffTarget", "GoblinTarget", goblinTargetClass, 0.0f));
    }

    void AddBuff(const BuffSpec& spec) { AddBuffRow(BuffRowOf(spec)); }

    void AddRole(const std::string& id, const std::string& attack, int health = 1000) {
        RoleRowBuilder spec;
        spec.id = id;
        spec.attackSkillId = attack;
        spec.health = health;
        AddRoleRow(spec);
    }

    // The buff of that row put on the role, as T (null when it is not one).
    template <class T = BuffBase>
    std::shared_ptr<T> Give(const std::shared_ptr<RoleEntity>& role, const std::string& buffId) {
        std::shared_ptr<BuffBase> buff = BuffBase::Create(buffId);
        if (!buff) {
            ADD_FAILURE() << "no buff " << buffId;
            return nullptr;
        }
        role->AddBuff(buff);
        return std::dynamic_pointer_cast<T>(buff);
    }

    // One basic-attack hit of the amount by the attacker's attack skill on the target.
    std::shared_ptr<DamageInfo> Strike(const std::shared_ptr<RoleEntity>& attacker,
                                       const std::shared_ptr<RoleEntity>& target, float amount = 100.0f) {
        std::shared_ptr<DamageInfo> hit = Hit(attacker, amount);
        AttackOf<AttackSkill>(attacker)->ResolveHit(hit, target);
        return hit;
    }

    // A whole melee attack: cast, then the animation's attack point.
    void MeleeAttack(const std::shared_ptr<RoleEntity>& attacker, const std::shared_ptr<RoleEntity>& target) {
        attacker->GetTargetSelector()->SetTarget(target);
        attacker->CastAttack();
        Raise(attacker, "AttackPoint");
    }

    static float Value(const std::shared_ptr<RoleEntity>& role, PropertyId property) {
        return role->GetPropertyValue(property);
    }
    // Every later roll draws 0: chances above 0 succeed (a dodge of a target that can dodge, a critical).
    void RollsSucceed() { ScriptRaw({ForValue(0.0f)}); }

    // The classes the rows "GoblinBuffTarget" and "StunBuff_1" name; a test may change them before SetUp.
    std::string goblinTargetClass = "GoblinBuffTarget";
    std::string stunClass = "TestStatBuff";
};

}  // namespace quillfen::test
