/*
 * Prepares roles whose status buffs can be created by id, ticked by hand and read back. SetUp
 * registers the buff classes and fills the table rows that Give draws on. Step then drives the
 * buffs through the role's abilities, while Value, LiveClasses and SpawnCount read the outcome
 * without changing it.
 */
#include "support/StatusBuffFixture.h"

#include "battle/buffs/status/RegisterStatusBuffs.h"
#include "config/BuffCfg.h"
#include "support/SkillFixture.h"

namespace quillfen::test {

void StatusBuffFixture::SetUp() {
    RoleFixture::SetUp();
    RegisterStatusBuffs();
    // The role fixture's guard puts the states it found back after the test.
    ScopedRoleStates::Set(nullptr, nullptr, nullptr, &ClearingDeadState::Instance());

    dotModifiers =
        &systems.Register<StandInDotModifiers>(std::make_shared<StandInDotModifiers>(), IDotModifiers::SystemKey);
    battleSounds->onSoundWithCooldown = [this](std::string_view name, float cooldown) {
        sounds.emplace_back(name);
        soundCalls.emplace_back(std::string(name), cooldown);
    };
    if (withStunRow) AddBuffRow(BuffRow("StunBuff_1", "Stun", "StunBuff", 1.5f));
    AddBuffRow(BuffRow("SlowBuff_1", "Slow", "SlowBuff", 2.0f));
    AddBuffRow(BuffRow("FrozenBuff_1", "Frozen", "FrozenBuff", 2.0f));
    AddBuffRow(BuffRow("BenumbBuff_1", "Benumb", "BenumbBuff", 2.0f));
    AddBuffRow(BuffRow("BurnBuff_1", "Burn", "BurnBuff", 3.0f));
    AddBuffRow(BuffRow("PoisonBuff_1", "Poison", "PoisonBuff", 4.0f));
}

// A duration of zero or less takes the overload without one. The local shared pointer ends on
// return, so the raw result is good only while something else, such as the role, holds the buff.
BuffBase* StatusBuffFixture::Give(const std::shared_ptr<RoleEntity>& role, const std::string& id, int durationMs) {
    std::shared_ptr<BuffBase> buff = durationMs > 0 ? BuffBase::Create(id, durationMs) : BuffBase::Create(id);
    if (!buff) return nullptr;
    role->AddBuff(buff);
    return buff.get();
}

void StatusBuffFixture::Step(const std::shared_ptr<RoleEntity>& role, int steps) {
    // Ticks the abilities alone, not the whole role, in separate slices: 3 steps are three ticks
    // of 33 ms, not one of 99.
    for (int i = 0; i < steps; ++i) role->GetAbilities().Tick(StepMs);
}

float StatusBuffFixture::Value(const std::shared_ptr<RoleEntity>& role, PropertyId property) {
    const auto& values = role->GetProperties().GetValues();
    // A lookup with find adds no entry for a missing property.
    const auto found = values.find(property);
    return found == values.end() ? 0.0f : found->second;
}

std::vector<std::string> StatusBuffFixture::LiveClasses(const std::shared_ptr<RoleEntity>& role) {
    std::vector<std::string> classes;
    for (BuffBase* buff : role->GetAbilities().GetBuffs()) {
        if (!buff->IsRemoved()) classes.push_back(buff->GetCfg().className);
    }
    return classes;
}

int StatusBuffFixture::SpawnCount(const std::string& path) const {
    int count = 0;
    for (const auto& effect : effects->spawned) count += effect->path == path ? 1 : 0;
    return count;
}

}  // namespace quillfen::test
