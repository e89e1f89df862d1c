// The status-buff fixture: the role fixture with the status buff classes
// registered, the buff rows the element statuses name ("StunBuff_1",
// "SlowBuff_1", "FrozenBuff_1", "BenumbBuff_1", "BurnBuff_1",
// "PoisonBuff_1"), a stand-in for the damage-over-time modifiers under their
// system key, a dead state that clears the role's abilities as the real one
// does and no other behaviour state, sounds recorded with their cooldowns, and
// helpers to give buffs by id and run the buffs' logic steps.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/buffs/status/IDotModifiers.h"
#include "battle/role/RoleStates.h"
#include "support/RoleFixture.h"

namespace quillfen::test {

class StandInDotModifiers : public GameSystem, public IDotModifiers {
public:
    static constexpr std::string_view ClassName = "StandInDotModifiers";
    float GetFirstModifier() const override { return first; }
    float GetSecondModifier() const override { return second; }
    float first = 0.0f;
    float second = 0.0f;
};

class StatusBuffFixture : public RoleFixture {
protected:
    static constexpr int StepMs = 33;

    void SetUp() override;

    // Creates the buff by id (with a duration in ms when given) and adds it to the role; the buff, or null.
    BuffBase* Give(const std::shared_ptr<RoleEntity>& role, const std::string& id, int durationMs = 0);
    // `steps` ticks of 33 ms of the role's abilities (its buffs).
    void Step(const std::shared_ptr<RoleEntity>& role, int steps = 1);
    // The raw property value (no cap), 0 when the sheet has none.
    static float Value(const std::shared_ptr<RoleEntity>& role, PropertyId property);
    static float Health(const std::shared_ptr<RoleEntity>& role) { return role->GetCurrentValue(PropertyId::Health); }
    // Class names of the role's buffs that have not ended, in list order.
    static std::vector<std::string> LiveClasses(const std::shared_ptr<RoleEntity>& role);
    // Effects spawned at that path through the effect system.
    int SpawnCount(const std::string& path) const;

    // Cleared by a test class before SetUp: the buff table then has no "StunBuff_1".
    bool withStunRow = true;
    StandInDotModifiers* dotModifiers = nullptr;
    // Every sound asked for, with its replay cooldown.
    std::vector<std::pair<std::string, float>> soundCalls;
};

}  // namespace quillfen::test
