/*
 * Turns the text list constants into vectors. Each is parsed on the first call to its function and
 * kept in a static, so later callers share the same read-only list by reference.
 */
#include "config/GlobalCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

const std::vector<std::string>& GlobalCfg::DefaultDeckRoleList() {
    static const std::vector<std::string> list = ConfigParse::ParseArray<std::string>(DefaultDeckRoles);
    return list;
}

// Index 0 stands for cost 1, so the 3 at index 4 is the minimum for cost 5.
const std::vector<std::int32_t>& GlobalCfg::DeckCostMinimumList() {
    static const std::vector<std::int32_t> list = ConfigParse::ParseArray<std::int32_t>(DeckCostMinimums);
    return list;
}

// Index 0 is the price of the second deck, 500, not of the first.
const std::vector<std::int32_t>& GlobalCfg::DeckSlotPriceList() {
    static const std::vector<std::int32_t> list = ConfigParse::ParseArray<std::int32_t>(DeckSlotPrices);
    return list;
}

const std::vector<std::int32_t>& GlobalCfg::TalentTierThresholdList() {
    static const std::vector<std::int32_t> list = ConfigParse::ParseArray<std::int32_t>(TalentTierThresholds);
    return list;
}

}  // namespace quillfen
