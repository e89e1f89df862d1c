#include "battle/skills/core/SkillParams.h"

#include <optional>
#include <string>
#include <string_view>

#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillDataError.h"
#include "config/SkillCfg.h"
#include "core/ConfigParse.h"

namespace quillfen {

namespace {

// The index-th of the row's params split at every ";" (as SkillBase::GetParams splits them), read in
// place: skills read their params on every cast and hit, and the split list was made anew each time.
std::string_view Entry(const SkillBase& skill, std::size_t index) {
    const std::string_view text = skill.GetCfg().params;
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) {
            throw SkillDataError("Skill " + skill.GetId() + " has no parameter " + std::to_string(index));
        }
        start = end + 1;
    }
    return text.substr(start, text.find(';', start) - start);
}

[[noreturn]] void NotANumber(const SkillBase& skill, std::size_t index, std::string_view text) {
    throw SkillDataError("Skill " + skill.GetId() + " parameter " + std::to_string(index) + " is not a number: \"" +
                         std::string(text) + "\"");
}

}  // namespace

float SkillParams::Float(const SkillBase& skill, std::size_t index) {
    const std::string_view text = Entry(skill, index);
    const std::optional<float> value = ConfigParse::TryParseFloat(text);
    if (!value) NotANumber(skill, index, text);
    return *value;
}

std::int32_t SkillParams::Int(const SkillBase& skill, std::size_t index) {
    const std::string_view text = Entry(skill, index);
    const std::optional<std::int32_t> value = ConfigParse::TryParseInt(text);
    if (!value) NotANumber(skill, index, text);
    return *value;
}

std::string SkillParams::Text(const SkillBase& skill, std::size_t index) {
    return std::string(Entry(skill, index));
}

}  // namespace quillfen
