// The base of the element statuses that hurt their role every second of battle
// time (burning, poison): one tick of damage per full second counted, whoever
// caused the status, sized from the battle's damage-over-time modifiers and
// dealt as its element's damage without an on-hit buff. When added, the status
// first reacts with the role's other element statuses, then starts counting
// from 0. A battle without the modifier system deals 0 (warned once per buff).
#pragma once

#include <memory>
#include <string_view>

#include "battle/buffs/status/SecondCounter.h"
#include "battle/role/BuffBase.h"
#include "battle/role/DamageType.h"

namespace quillfen {

class DamageOverTimeBuff : public BuffBase {
public:
    // The base step, the element reaction, then the second counter from 0.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The base time, then one damage tick per full second counted: a status that
    // runs out in this step still deals the tick of this step.
    void Tick(int ms) override;

protected:
    // What the status does to the role's other element statuses when it is added.
    virtual void React(const std::shared_ptr<RoleEntity>& role) = 0;
    // One tick's amount from the two modifiers (average Health, average attack).
    virtual float TickAmount(float firstModifier, float secondModifier) const = 0;
    virtual DamageType TickDamageType() const = 0;
    // The status as the missing-modifier warning names it ("burning").
    virtual std::string_view StatusName() const = 0;

private:
    void DealTickDamage();

    SecondCounter tickElapsed_;
    bool warnedNoModifiers_ = false;
};

}  // namespace quillfen
