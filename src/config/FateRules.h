// FateRules: the reached step of a fate for a number of different member
// roles. Pure; called by the fate system and the fate panels.
#pragma once

#include <cstdint>

#include "config/FateCfg.h"

namespace quillfen {

class FateRules {
public:
    FateRules() = delete;

    // Steps are scanned from the last to the first; the first whose
    // requiredCount is at most memberCount is reached. -1 when none is (also
    // for a fate without steps).
    static std::int32_t ReachedStep(const FateCfg& fate, std::int32_t memberCount);
};

}  // namespace quillfen
