#include "battle/skills/core/SkillParams.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillDataError.h"
#include "config/SkillCfg.h"

namespace quillfen {
namespace {

// A skill that reads the given row, without an owner.
class ParamsOnlySkill : public SkillBase {
public:
    [[maybe_unused]] static constexpr std::string_view ClassName = "ParamsOnlySkill";
    explicit ParamsOnlySkill(const SkillCfg& row) { cfg = &row; }
};

// Each entry read in place is the entry of the row's split list, and an index past the list is refused.
TEST(SkillParamsTest, AnEntryIsTheSplitListsEntryAndOnePastTheListIsRefused) {
    for (const std::string params : {"", "a", "a;b", ";", "a;;c", ";b;", "Effect/Fx;1.5;-2;"}) {
        SCOPED_TRACE(params);
        SkillCfg row;
        row.params = params;
        const ParamsOnlySkill skill(row);
        const std::vector<std::string> list = skill.GetParams();
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(SkillParams::Text(skill, i), list[i]);
        EXPECT_THROW(SkillParams::Text(skill, list.size()), SkillDataError);
    }
}

TEST(SkillParamsTest, NumbersAreReadFromTheirEntryAndATextEntryIsNotANumber) {
    SkillCfg row;
    row.params = "Effect/Fx;1.5;-2;";
    const ParamsOnlySkill skill(row);
    EXPECT_EQ(SkillParams::Float(skill, 1), 1.5f);
    EXPECT_EQ(SkillParams::Int(skill, 2), -2);
    EXPECT_THROW(SkillParams::Float(skill, 0), SkillDataError);
    EXPECT_THROW(SkillParams::Int(skill, 3), SkillDataError);
    EXPECT_THROW(SkillParams::Int(skill, 4), SkillDataError);
}

}  // namespace
}  // namespace quillfen
