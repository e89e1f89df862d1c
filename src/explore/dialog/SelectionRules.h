// The rules the dialog results share: the candidate count drawn from a row's
// first two integers (both ends taken), the test of a player's selection,
// and the checks of a row's parameters. A selection is outside input: it is
// accepted only with exactly the required number of distinct positions, each
// inside the offer.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace quillfen {

class DialogResultCfg;

class SelectionRules {
public:
    SelectionRules() = delete;

    // True when the row has at least `count` integer parameters; logs the row id otherwise.
    static bool HasIntParams(const DialogResultCfg& row, std::size_t count);
    // A draw in [intParams[0], intParams[1]], both ends taken (one draw); never below 0.
    static int DrawCount(const DialogResultCfg& row);
    // min(value, candidates), never below 0.
    static int Required(std::int32_t value, std::size_t candidates);
    // Exactly `required` positions, each in [0, candidates) and none twice. An absent selection is empty.
    static bool Accepts(const std::optional<std::vector<int>>& selection, int required, std::size_t candidates);
    // flat + floor(starPercent / 100 x star) + floor(costPercent / 100 x cost), in single precision.
    static std::int32_t RoleAmount(std::int32_t flat, std::int32_t starPercent, std::int32_t costPercent,
                                   std::int32_t star, std::int32_t cost);
};

}  // namespace quillfen
