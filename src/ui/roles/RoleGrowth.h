// The level growth of a role's shown properties. A form's growth amounts of a
// property are summed, scaled by the collection level against the role's
// maximum level (multiply first, then divide, in single precision) and
// rounded once to a whole number, halves to the even neighbour. A percentage
// property's amounts count as a bonus of the property it scales. The role
// property panel and the upgrade popup's property lines show values by it.
#pragma once

#include <map>

#include "battle/role/PropertyId.h"

namespace quillfen {

class RoleCfg;

class RoleGrowth {
public:
    RoleGrowth() = delete;

    // Per property, the summed growth amounts of one form.
    struct Sums {
        std::map<PropertyId, float> flat;
        // Keyed by the property a percentage property scales.
        std::map<PropertyId, float> percent;
    };

    static Sums Gather(const RoleCfg& form);
    // The rounded growth of `amount` at `level`; 0 when the maximum level is
    // below 1 (a broken table must not divide by zero).
    static float Scaled(float amount, int level, int maxLevel);
    // The role's maximum level from its growth row (0, logged, when it has none).
    static int MaxLevelOf(const RoleCfg& form, const char* who);
};

}  // namespace quillfen
