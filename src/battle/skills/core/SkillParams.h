// SkillParams: reads one entry of a skill's parameter list (SkillCfg column 14
// split at ";"). Every use reads the row again and parses only the entry it
// needs, so a skill keeps no parsed copy. A missing entry, or a number entry
// that does not parse, throws SkillDataError naming the skill, the entry and its text.
// Called by the attack kinds and the passive skills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillfen {

class SkillBase;

class SkillParams {
public:
    SkillParams() = delete;

    static float Float(const SkillBase& skill, std::size_t index);
    static std::int32_t Int(const SkillBase& skill, std::size_t index);
    // The entry unchanged.
    static std::string Text(const SkillBase& skill, std::size_t index);
};

}  // namespace quillfen
