// What the honors ask of the explore run's record: the bonus fractions of a
// won run's gems and experience, and the tally of extra role cards. The
// explore record system implements it and is registered under
// "ExploreRecordSystem".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace quillfen {

class IExploreRecord {
public:
    static constexpr std::string_view ClassName = "IExploreRecord";
    static constexpr std::string_view RegisteredName = "ExploreRecordSystem";

    virtual ~IExploreRecord() = default;
    virtual void AddGemBonus(float fraction) = 0;
    virtual void AddExpBonus(float fraction) = 0;
    virtual void AddCount(const std::string& roleId, std::int32_t count) = 0;
};

}  // namespace quillfen
