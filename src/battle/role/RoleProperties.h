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

#include <array>
#include <cstdint>
#include <map>

#include "battle/role/PropertyId.h"
#include "core/CallbackList.h"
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

    // The live maps (not copies). A caller that takes a map to change may add or erase entries, so the
    // remembered reads below are forgotten; one that keeps the map to change it later takes it again then.
    ValueMap& GetValues() {
        values_.Forget();
        return values_.map;
    }
    const ValueMap& GetValues() const { return values_.map; }
    ValueMap& GetCurrentValues() {
        currentValues_.Forget();
        return currentValues_.map;
    }
    const ValueMap& GetCurrentValues() const { return currentValues_.map; }
    // The entry of the property in the map, or null when it has none: the same as a find, remembered
    // per property until an entry is added or erased.
    const float* FindValue(PropertyId property) const { return values_.Find(property); }
    const float* FindCurrentValue(PropertyId property) const { return currentValues_.Find(property); }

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

    // A map with its finds remembered: a map's entries stay where they are until erased, so a found
    // entry (or its absence) holds until an entry is added or erased, which calls Forget.
    struct RememberedMap {
        static constexpr std::size_t Slots = 256;  // every property number is below
        ValueMap map;
        mutable std::array<const float*, Slots> found{};
        mutable std::array<std::uint32_t, Slots> foundAt{};  // the generation each slot was found in
        std::uint32_t generation = 1;

        RememberedMap() = default;
        // A copy has its own entries: it remembers none of the other's.
        RememberedMap(const RememberedMap& other) : map(other.map) {}
        RememberedMap& operator=(const RememberedMap& other) {
            map = other.map;
            Forget();
            return *this;
        }
        void Forget() { ++generation; }
        const float* Find(PropertyId property) const {
            const auto index = static_cast<std::uint32_t>(property);
            if (index >= Slots) return Lookup(property);
            if (foundAt[index] != generation) {
                found[index] = Lookup(property);
                foundAt[index] = generation;
            }
            return found[index];
        }
        const float* Lookup(PropertyId property) const {
            const auto entry = map.find(property);
            return entry != map.end() ? &entry->second : nullptr;
        }
    };

    RememberedMap values_;
    RememberedMap currentValues_;
    const RoleCfg* cfg_;
    RoleEntity* owner_;
    std::map<PropertyId, CallbackList<void(float)>> changeListeners_;
    float statScale_ = 1.0f;
};

}  // namespace quillfen
