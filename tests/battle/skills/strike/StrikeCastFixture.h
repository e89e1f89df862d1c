// The strike skills' fixture: the skill fixture plus a stand-in stun of the
// row "StunBuff_1" (its own test class) that notes, as it lands, the role's
// Health and how many effects and sounds had come before it, so a test sees
// whether the stun came before or after the blow; a marker buff row for the
// buff a strike hands out; casters whose special skill is a strike row of the
// test's own parameters; and one call that fills the meter, casts and raises
// the attack point.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleEntity.h"
#include "support/SkillFixture.h"

namespace quillfen::test {

struct StunLanding {
    const RoleEntity* role = nullptr;
    int remainingMs = 0;
    float health = 0.0f;  // the role's Health as the stun landed
    std::size_t effectsBefore = 0;
    std::size_t soundsBefore = 0;
};

class StrikeTestStun : public BuffBase {
public:
    static constexpr std::string_view ClassName = "StrikeTestStun";
    static inline std::function<void(const StunLanding&)> onLanded;

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override {
        BuffBase::OnAdd(role);
        if (onLanded) onLanded(StunLanding{role.get(), GetRemainingMs(), role->GetCurrentValue(PropertyId::Health)});
    }
    std::optional<bool> removedAsReplaced;

protected:
    void OnRemove(bool replaced) override { removedAsReplaced = replaced; }
};

class StrikeCastFixture : public SkillFixture {
protected:
    static constexpr const char* HitEffect = "Prefab/VFX/Hit";
    static constexpr const char* HealEffect = "Prefab/VFX/VFX_HealOnce";
    static constexpr const char* MarkBuff = "Buff_Mark";
    // The row duration of "StunBuff_1", used when a stun has no usable override.
    static constexpr int StunRowMs = 4000;

    void SetUp() override {
        SkillFixture::SetUp();
        if (!BuffBase::Factory().IsRegistered(StrikeTestStun::ClassName))
            BuffBase::Factory().Register<StrikeTestStun>();
        StrikeTestStun::onLanded = [this](StunLanding landing) {
            landing.effectsBefore = fxEffects->spawns.size();
            landing.soundsBefore = sounds.size();
            stuns.push_back(landing);
        };
        AddBuffRow(BuffRow(MarkBuff, "Mark", "TestStatBuff", 3.0f));
        AddPrefab(HealEffect);
    }
    void TearDown() override {
        StrikeTestStun::onLanded = nullptr;
        SkillFixture::TearDown();
    }

    // The stun row; a test that wants the row missing leaves this out.
    void AddStunRow() { AddBuffRow(BuffRow("StunBuff_1", "Stun", "StrikeTestStun", StunRowMs / 1000.0f)); }

    // A role row `rowId` whose special skill is a row of `className` with the
    // parameters (cooldown 1 s, no cast effect or sound, hit effect HitEffect).
    void AddCaster(const std::string& rowId, const std::string& className, const std::string& params,
                   const std::string& hitSound = "HitSound", RoleRowBuilder spec = {}) {
        AddSkillRow("Strike_" + rowId + "|icon|name|desc|detail|group|" + className + "|1|1|0|0|" + HitEffect + "|" +
                    hitSound + "|0|" + params);
        spec.id = rowId;
        spec.activeSkillId = "Strike_" + rowId;
        AddRoleRow(spec);
    }
    // A plain role row (armour, Health, Dodge as given).
    void AddRow(const std::string& rowId, RoleRowBuilder spec) {
        spec.id = rowId;
        AddRoleRow(spec);
    }

    // Ready, full meter, cast, attack point: the whole strike.
    void Strike(const std::shared_ptr<RoleEntity>& caster) {
        Special(caster).SetCooldown(0);
        SetPower(caster, 100.0f);
        caster->TryCastSpecial();
        Raise(caster, "AttackPoint");
    }
    void Aim(const std::shared_ptr<RoleEntity>& caster, const std::shared_ptr<RoleEntity>& target) {
        caster->GetTargetSelector()->SetTarget(target);
    }
    SkillBase& Special(const std::shared_ptr<RoleEntity>& role) { return *role->GetAbilities().GetActiveSkill(); }
    // The buff of the group that is still running (a replaced one stays listed until the next tick).
    static BuffBase* Running(const std::shared_ptr<RoleEntity>& role, std::string_view group) {
        return role->GetAbilities().FindActiveBuffByGroup(group);
    }
    float MaxHealth(const std::shared_ptr<RoleEntity>& role) const {
        return role->GetPropertyValue(PropertyId::Health);
    }
    void Wound(const std::shared_ptr<RoleEntity>& role, float amount) {
        role->GetProperties().SubtractCurrentValue(PropertyId::Health, amount);
    }
    void Kill(const std::shared_ptr<RoleEntity>& role) { role->TakeDamage(Hit(nullptr, 1.0e6f)); }
    // The positions the hit effect was spawned at, in order.
    std::vector<engine::Vector3> HitEffectsAt() const {
        std::vector<engine::Vector3> at;
        for (const EffectSpawn& spawn : fxEffects->spawns) {
            if (spawn.path == HitEffect) at.push_back(spawn.position);
        }
        return at;
    }
    int HitSounds() const {
        int count = 0;
        for (const std::string& sound : sounds) count += sound == "HitSound" ? 1 : 0;
        return count;
    }
    int HealPopups() const {
        int count = 0;
        for (const Popup& popup : popups) count += popup.kind == HudItemKind::Heal ? 1 : 0;
        return count;
    }
    std::vector<std::string> HealTexts() const {
        std::vector<std::string> texts;
        for (const Popup& popup : popups) {
            if (popup.kind == HudItemKind::Heal) texts.push_back(popup.text);
        }
        return texts;
    }
    std::vector<StunLanding> stuns;
};

}  // namespace quillfen::test
