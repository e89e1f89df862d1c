// Decimal texts for the number-cell tests: every `step`-th digit string below 10^7,
// with the point at each place from none to seven decimals (leading zeros added where
// the decimals outnumber the digits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillfen::test {

inline std::vector<std::string> DecimalsAtEveryPointPlace(std::uint32_t step) {
    std::vector<std::string> texts;
    for (std::uint32_t mantissa = 0; mantissa < 10000000u; mantissa += step) {
        const std::string digits = std::to_string(mantissa);
        for (std::size_t decimals = 0; decimals <= 7; ++decimals) {
            std::string text = digits;
            if (decimals > 0) {
                if (text.size() < decimals) text.insert(0, decimals - text.size(), '0');
                text.insert(text.size() - decimals, ".");
            }
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

}  // namespace quillfen::test
