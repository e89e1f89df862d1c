/*
 * Turns a dependency status into its fixed name as a view of a string literal, so the result stays
 * valid for the whole program and nobody frees it.
 */
#include "services/AnalyticsSdk.h"

namespace quillfen {

std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available:
            return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case AnalyticsDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case AnalyticsDependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case AnalyticsDependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case AnalyticsDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer of 8 or more; it
    // reads as the catch-all status.
    return "UnavailableOther";
}

}  // namespace quillfen
