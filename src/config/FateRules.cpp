/*
 * Finds the last step of a fate whose requirement the member count meets, keeping no state.
 */
#include "config/FateRules.h"

namespace quillfen {

std::int32_t FateRules::ReachedStep(const FateCfg& fate, std::int32_t memberCount) {
    if (!fate.effects) {
        return -1;
    }
    // The size is made signed before the subtraction, so an empty list starts at -1 and skips the
    // loop. With counts 2, 4, 6 and memberCount 5, index 2 fails and 1 is returned.
    for (std::int32_t i = static_cast<std::int32_t>(fate.effects->size()) - 1; i >= 0; --i) {
        if ((*fate.effects)[static_cast<std::size_t>(i)].requiredCount <= memberCount) {
            return i;
        }
    }
    return -1;
}

}  // namespace quillfen
