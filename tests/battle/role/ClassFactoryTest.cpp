// The skill factory is the list of skill classes the validator checks rows
// against: it keeps what each class says it reads from its row, and a saved
// copy keeps it too.
#include <gtest/gtest.h>

#include "battle/role/SkillBase.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "support/ScopedClassFactory.h"

namespace quillfen::test {
namespace {

class ReadsThree : public SkillBase {
public:
    static constexpr std::string_view ClassName = "ReadsThree";
    static constexpr std::string_view ParamPattern = "sfb";
};

class ReadsNone : public SkillBase {
public:
    static constexpr std::string_view ClassName = "ReadsNone";
};

TEST(ClassFactory, KeepsWhatEachClassReadsFromItsRow) {
    const ScopedClassFactory<SkillBase> scope(SkillBase::Factory());
    SkillFactory& factory = SkillBase::Factory();
    factory.RegisterOnce<ReadsThree, ReadsNone>();
    RegisterSkillClasses();
    const struct {
        const char* className;
        const char* pattern;
    } cases[] = {
        {"ReadsThree", "sfb"}, {"ReadsNone", ""}, {"NoSuchClass", ""}, {"Sniping", "sff"}, {"MeleeAttack", ""},
    };
    const auto saved = factory.Save();
    factory.Restore({});
    EXPECT_EQ(factory.ParamPattern("ReadsThree"), "");  // gone with its registration
    factory.Restore(saved);
    for (const auto& c : cases) {
        EXPECT_EQ(factory.ParamPattern(c.className), c.pattern) << c.className;
    }
    factory.Unregister("ReadsThree");
    EXPECT_EQ(factory.ParamPattern("ReadsThree"), "");
}

}  // namespace
}  // namespace quillfen::test
