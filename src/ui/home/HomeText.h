// The text table's composite form with one number as argument 0 ("{0}").
#pragma once

#include <cstdint>
#include <string>

namespace quillfen {

class HomeText {
public:
    static std::string WithNumber(std::string format, std::int32_t number) {
        const std::string value = std::to_string(number);
        for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
            format.replace(at, 3, value);
        }
        return format;
    }
};

}  // namespace quillfen
