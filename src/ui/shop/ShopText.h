// Small text helpers of the shop screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillfen::ShopText {

// The text with every "{n}" replaced by argument n; other braces stay as they are.
inline std::string Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                bool digits = true;
                std::size_t n = 0;
                for (std::size_t k = i + 1; k < close; ++k) {
                    digits = digits && format[k] >= '0' && format[k] <= '9';
                    n = n * 10 + static_cast<std::size_t>(format[k] - '0');
                }
                if (digits && n < args.size()) {
                    out += args[n];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace quillfen::ShopText
