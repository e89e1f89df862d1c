// The value forms of the save files' XML: integers in decimal, floats in the
// shortest form that reads back to the same value, booleans as "true" and
// "false". Parsing is strict (surrounding white space aside) because the text
// comes from disk. Stateless; the save XML writer and reader call it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillfen {

class SaveXmlText {
public:
    static std::string FromInt(std::int64_t value);
    static std::string FromFloat(float value);
    static std::string FromBool(bool value) { return value ? "true" : "false"; }

    static std::optional<std::int32_t> ToInt32(std::string_view text);
    static std::optional<std::int64_t> ToInt64(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
    static std::optional<bool> ToBool(std::string_view text);

    // True when the text is UTF-8 and holds no character that XML 1.0 cannot carry,
    // so that what is written reads back the same.
    static bool IsWritable(std::string_view text);
    // The text without what IsWritable refuses (bytes that are not UTF-8, control characters but tab and
    // line ends). A read text goes through it, so a save that loads can always be written again.
    static std::string Writable(std::string_view text);
};

}  // namespace quillfen
