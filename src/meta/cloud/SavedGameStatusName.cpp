/*
 * Gives each saved-game status a fixed text that stays valid for the whole run.
 */
#include "meta/cloud/IGameServicesPlatform.h"

namespace quillfen {

std::string_view SavedGameStatusName(SavedGameStatus status) {
    // With no default case, compilers can warn about an enumerator left out; a value outside the
    // enum falls to "Unknown".
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::BadInputError:
            return "BadInputError";
        case SavedGameStatus::InternalError:
            return "InternalError";
        case SavedGameStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameStatus::AuthenticationError:
            return "AuthenticationError";
    }
    return "Unknown";
}

}  // namespace quillfen
