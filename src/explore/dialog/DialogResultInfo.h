// What a dialog result shows on the dialog result screen and what its result
// group reads: the result's type and text key, whether the player must pick
// candidates, the signed amount (resources) or the number to pick (selection
// results), the kind of reward paid per given-up role, and the payload.
// Owned by its result; the result screen only reads it while it is open.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "config/DialogResTypes.h"

namespace quillfen {

class DialogResultCfg;
class EquipmentCfg;
class RoleCfg;

// The candidates of a select-for-reward result with what each brings.
struct RoleRewardCandidates {
    std::vector<const RoleCfg*> roles;
    std::vector<std::int32_t> amounts;
};

struct DialogResultInfo {
    // Nothing; one role row; candidate roles; candidate roles with rewards; equipment; an honor id.
    using Payload = std::variant<std::monostate, const RoleCfg*, std::vector<const RoleCfg*>, RoleRewardCandidates,
                                 std::vector<const EquipmentCfg*>, std::string>;

    DialogResultInfo() = default;
    // Type and text key from the row.
    DialogResultInfo(const DialogResultCfg& row, bool select);
    DialogResultInfo(DialogResTypes type, std::string text, bool select)
        : needSelect(select), resType(type), resultText(std::move(text)) {}

    bool needSelect = false;
    DialogResTypes resType = DialogResTypes::None;
    std::string resultText;
    std::int32_t value = 0;
    // Of a resource gained, what its cap kept back (coins at the run's coin cap); 0 when all was gained.
    std::int32_t capKept = 0;
    std::int32_t rewardType = 0;
    Payload payload;

    // How many candidates the payload offers to pick from (0 for a payload that is no offer).
    std::size_t CandidateCount() const {
        if (const auto* roles = std::get_if<std::vector<const RoleCfg*>>(&payload)) return roles->size();
        if (const auto* rewarded = std::get_if<RoleRewardCandidates>(&payload)) return rewarded->roles.size();
        if (const auto* pieces = std::get_if<std::vector<const EquipmentCfg*>>(&payload)) return pieces->size();
        return 0;
    }
};

}  // namespace quillfen
