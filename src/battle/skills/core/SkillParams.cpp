#include "battle/skills/core/SkillParams.h"

#include <optional>
#include <vector>

#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillDataError.h"
#include "core/ConfigParse.h"

namespace quillfen {

namespace {

std::string Entry(const SkillBase& skill, std::size_t index) {
    std::vector<std::string> params = skill.GetParams();
    if (index >= params.size()) {
        throw SkillDataError("Skill " + skill.GetId() + " has no parameter " + std::to_string(index));
    }
    return std::move(params[index]);
}

[[noreturn]] void NotANumber(const SkillBase& skill, std::size_t index, const std::string& text) {
    throw SkillDataError("Skill " + skill.GetId() + " parameter " + std::to_string(index) + " is not a number: \"" +
                         text + "\"");
}

}  // namespace

float SkillParams::Float(const SkillBase& skill, std::size_t index) {
    const std::string text = Entry(skill, index);
    const std::optional<float> value = ConfigParse::TryParseFloat(text);
    if (!value) NotANumber(skill, index, text);
    return *value;
}

std::int32_t SkillParams::Int(const SkillBase& skill, std::size_t index) {
    const std::string text = Entry(skill, index);
    const std::optional<std::int32_t> value = ConfigParse::TryParseInt(text);
    if (!value) NotANumber(skill, index, text);
    return *value;
}

std::string SkillParams::Text(const SkillBase& skill, std::size_t index) {
    return Entry(skill, index);
}

}  // namespace quillfen
