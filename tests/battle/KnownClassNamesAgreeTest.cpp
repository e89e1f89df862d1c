// The data validator checks skill and buff class names against the config
// layer's lists; the battle builds them from its factories. The two must name
// the same classes, or the validator passes rows the game cannot make (or
// refuses rows it can).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/role/BuffBase.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "config/KnownClassNames.h"
#include "support/ScopedClassFactory.h"

namespace quillfen::test {
namespace {

template <class Base>
std::set<std::string> Registered(ClassFactory<Base>& factory) {
    std::set<std::string> names;
    for (const auto& [name, maker] : factory.Save()) names.insert(std::string(name));
    return names;
}

std::set<std::string> Listed(const std::vector<std::string_view>& list) {
    return {list.begin(), list.end()};
}

TEST(KnownClassNamesAgree, TheListsNameTheClassesTheFactoriesMake) {
    const ScopedClassFactory<SkillBase> skills(SkillBase::Factory());
    const ScopedClassFactory<BuffBase> buffs(BuffBase::Factory());
    RegisterSkillClasses();
    RegisterBuffClasses();
    EXPECT_EQ(Registered(SkillBase::Factory()), Listed(KnownClassNames::Skills()));
    EXPECT_EQ(Registered(BuffBase::Factory()), Listed(KnownClassNames::Buffs()));
}

}  // namespace
}  // namespace quillfen::test
