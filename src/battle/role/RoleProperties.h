// RoleProperties: a role's property sheet. It keeps the value of every
// property it knows (for the pools Health and Power the value is the maximum)
// and the current values of the two pools, fills the values from the role's
// config row scaled by the stat scale and grown by the role's level, and
// reports every move of a current pool to that property's listeners (the
// life bar). Equipment and buffs change values by plain addition and
// subtraction; damage, healing and skills move the current pools.
//
// Owned by its role (RoleEntity::properties) and never replaced; the two
// status flags are set and cleared by the taunt and stun buffs and read by
// target selection and the behaviour states.
#pragma once

#include <map>

#include "battle/role/CallbackList.h"
#include "battle/role/PropertyId.h"
#include "core/Delegate.h"

namespace quillfen {

class RoleCfg;
class RoleEntity;

// Receives the new current value of a pool. Listeners are removed by receiver
// and handler equality, so a handler built anew removes the one that was added.
using PropertyChangedHandler = Delegate<void(float)>;

class RoleProperties {
public:
    using ValueMap = std::map<PropertyId, float>;

    // Needs the owner's config row and level; runs InitFromCfg.
    explicit RoleProperties(RoleEntity& owner);

    // Rebuilds the values from the row and the level and resets the pools
    // (current Health full, Power 0). Drops every modifier applied before: the
    // role re-applies its equipment right after. Calls no listener.
    void InitFromCfg();
    // Every pool back to its value, then current Power to 0. Calls no listener.
    void ResetCurrentValues();

    // The live maps (not copies).
    ValueMap& GetValues() { return values_; }
    const ValueMap& GetValues() const { return values_; }
    ValueMap& GetCurrentValues() { return currentValues_; }
    const ValueMap& GetCurrentValues() const { return currentValues_; }

    // Apply and take off a modifier; the new value. No cap, no listener, pools untouched.
    float AddValue(PropertyId property, float delta);
    float SubtractValue(PropertyId property, float delta);
    // Move a pool, held within 0 and its value; calls the property's listeners; the new current value.
    float AddCurrentValue(PropertyId property, float delta);
    float SubtractCurrentValue(PropertyId property, float delta);

    void AddChangeListener(PropertyId property, const PropertyChangedHandler& listener);
    // Removes the most recently added equal listener; nothing when it is not there.
    void RemoveChangeListener(PropertyId property, const PropertyChangedHandler& listener);

    // Takes effect at the next InitFromCfg.
    void SetStatScale(float scale) { statScale_ = scale; }
    float GetStatScale() const { return statScale_; }
    // base + Attack x (AttackPerc + 1) x ratio.
    float ScaleByAttack(float base, float ratio) const;

    // Set and cleared by the taunt buff; target selection takes a taunting role in range at once.
    bool isTaunting = false;
    // Set and cleared by the stun buff; the behaviour states read it.
    bool isStunned = false;

private:
    void ApplyLevelGrowth();
    void NotifyChange(PropertyId property, float current);

    ValueMap values_;
    ValueMap currentValues_;
    const RoleCfg* cfg_;
    RoleEntity* owner_;
    std::map<PropertyId, CallbackList<void(float)>> changeListeners_;
    float statScale_ = 1.0f;
};

}  // namespace quillfen
