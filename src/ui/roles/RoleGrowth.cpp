/*
 * Sums a form's growth amounts per property and scales them by level. The sums from Gather and the
 * maximum from MaxLevelOf are the inputs of Scaled. The 0 that MaxLevelOf returns for a missing
 * row makes Scaled give 0, which leaves the base values.
 */
#include "ui/roles/RoleGrowth.h"

#include <string>

#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

RoleGrowth::Sums RoleGrowth::Gather(const RoleCfg& form) {
    Sums sums;
    if (!form.properties) return sums;
    for (const PropertyData& entry : *form.properties) {
        const auto property = static_cast<PropertyId>(entry.propertyId);
        if (UiFormat::IsPercentProperty(property)) {
            // Repeated entries of a property add up, since a new key starts at 0.
            sums.percent[UiFormat::GetBaseProperty(property)] += entry.value;
        } else {
            sums.flat[property] += entry.value;
        }
    }
    return sums;
}

float RoleGrowth::Scaled(float amount, int level, int maxLevel) {
    if (maxLevel < 1) return 0.0f;
    // Amount 25 at level 3 of 10 is 75 / 10 = 7.5, rounded to 8; amount 5 at level 5 of 10 is 2.5,
    // rounded to 2. The level is not capped at the maximum.
    const float product = amount * static_cast<float>(level);
    const float share = product / static_cast<float>(maxLevel);
    return FloatRounding::RoundHalfEven(share);
}

int RoleGrowth::MaxLevelOf(const RoleCfg& form, const char* who) {
    const RoleUpgradeCfg* upgrade = ConfigTables::Get<RoleUpgradeCfg>(form.className);
    if (!upgrade || upgrade->maxLevel < 1) {
        engine::Log::Warning("ui", std::string(who) + ": role " + form.className +
                                       " has no growth row with a maximum level; base values shown");
        return 0;
    }
    return upgrade->maxLevel;
}

}  // namespace quillfen
