// The shipped skill rows against the classes that read them: a check per
// class says which parameter entries it reads and in which form (it throws
// SkillDataError on a bad one), and the run makes each shipped row's class,
// initialises it from the row and applies the check. Every check must find a
// row, so a class the data no longer uses shows. Only for the battle tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SkillParams.h"
#include "config/BuffCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"

namespace quillfen::test {

using SkillRowCheck = std::function<void(const SkillBase&)>;

inline void Floats(const SkillBase& skill, std::initializer_list<std::size_t> entries) {
    for (std::size_t entry : entries) SkillParams::Float(skill, entry);
}
inline void Path(const SkillBase& skill, std::size_t entry) {
    if (SkillParams::Text(skill, entry).empty()) throw SkillDataError("empty path");
}
inline void BuffOfClass(const SkillBase& skill, std::size_t entry, std::string_view className) {
    const BuffCfg* row = ConfigTables::Get<BuffCfg>(SkillParams::Text(skill, entry));
    if (!row || row->className != className) throw SkillDataError("no buff row of that class");
}

// Applies each class's check to every shipped row of that class (and `also` to the row itself).
inline void CheckShippedSkillRows(SkillFactory& factory, const std::map<std::string, SkillRowCheck>& checks,
                                  const std::function<void(const SkillCfg&)>& also = {}) {
    std::set<std::string> used;
    for (const SkillCfg* row : ConfigTables::GetAll<SkillCfg>()) {
        const auto check = checks.find(row->className);
        if (check == checks.end()) continue;
        used.insert(row->className);
        std::shared_ptr<SkillBase> skill = factory.Make(row->className);
        ASSERT_NE(skill, nullptr) << row->className;
        skill->Init(nullptr, *row);
        EXPECT_NO_THROW(check->second(*skill)) << row->id;
        if (also) also(*row);
    }
    for (const auto& [className, check] : checks) EXPECT_TRUE(used.contains(className)) << className;
}

}  // namespace quillfen::test
