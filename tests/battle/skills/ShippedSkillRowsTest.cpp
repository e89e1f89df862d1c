// The shipped skill table against the skill classes: every class registered
// here is used by some row, and every such row holds the parameter entries its
// class reads, in the forms it parses them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "battle/role/SkillBase.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/skills/area/RegisterAreaSkills.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/shots/RegisterShotSkills.h"
#include "battle/skills/strike/RegisterStrikeSkills.h"
#include "battle/skills/support/RegisterSupportSkills.h"
#include "config/BuffCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "support/LogCapture.h"
#include "support/ScopedClassFactory.h"
#include "support/ShippedTables.h"
#include "support/SkillRowChecks.h"

namespace quillfen::test {
namespace {

using ShippedSkillRows = ShippedTablesTest;

// Works in two halves: first the set of classes registered by RegisterSkillClasses alone is
// compared with the keys of the check table, then the table is run over the shipped rows. A class
// added to that registration fails here until it gets an entry.
TEST_F(ShippedSkillRows, HoldTheEntriesTheirClassesRead) {
    const ScopedClassFactory<SkillBase> skillClasses(SkillBase::Factory());
    RegisterSkillClasses();

    // Keyed by the class name a row uses. The numbers are zero-based positions in the row's
    // parameter list, so they must follow any change in the order a class reads its entries.
    const std::map<std::string, SkillRowCheck> checks = {
        {"MeleeAttack", [](const SkillBase&) {}},
        {"ProjectileAttack", [](const SkillBase& s) { Path(s, 0); }},
        {"SputteringAttack",
         [](const SkillBase& s) {
             Path(s, 0);
             Floats(s, {2, 3});
         }},
        {"LavaOut",
         [](const SkillBase& s) {
             Floats(s, {0, 1});
         }},
        {"PowerBlade", [](const SkillBase& s) { Floats(s, {0}); }},
        {"ThunderCall",
         [](const SkillBase& s) {
             // Entry 0 is looked up as a buff row id. Only its presence is tested, not the class
             // of that buff.
             if (!ConfigTables::Has<BuffCfg>(SkillParams::Text(s, 0))) throw SkillDataError("no buff row");
             Floats(s, {1, 2});
         }},
        {"StoneSkin", [](const SkillBase& s) { Floats(s, {0}); }},
        {"SharpSheild", [](const SkillBase& s) { Floats(s, {0}); }},
        {"SandStorm",
         [](const SkillBase& s) {
             Floats(s, {0, 1, 2});
         }},
        {"JumpBullet",
         [](const SkillBase& s) {
             Path(s, 0);
             Floats(s, {1, 2, 3});
         }},
        {"SoulFire",
         [](const SkillBase& s) {
             Floats(s, {0});
             // The returned number is dropped: the call is made for the parsing itself, which has
             // to succeed.
             SkillParams::Int(s, 1);
             Path(s, 2);
         }},
    };
    // Every class of this folder (all skill classes but those of the areas
    // below it) has its check.
    SkillFactory& factory = SkillBase::Factory();
    // Starts from everything RegisterSkillClasses brings in, nested areas included. The loop then
    // takes away what each area registers by itself.
    std::set<std::string> ownClasses = ClassesRegisteredBy(factory, RegisterSkillClasses);
    for (const auto& area :
         std::initializer_list<std::function<void()>>{RegisterAreaSkills, [&factory] { RegisterShotSkills(factory); },
                                                      RegisterStrikeSkills, RegisterSupportSkills}) {
        for (const std::string& name : ClassesRegisteredBy(factory, area)) ownClasses.erase(name);
    }
    // Equal sizes plus the lookup below make the two sets equal. The size catches a check left
    // over for a class no longer registered; the lookup names a class that has no check.
    EXPECT_EQ(ownClasses.size(), checks.size());
    for (const std::string& name : ownClasses) EXPECT_TRUE(checks.contains(name)) << name;
    // Puts the full registration in place again after the calls for single areas, as the row check
    // covers classes from the whole table.
    RegisterSkillClasses();
    CheckShippedSkillRows(SkillBase::Factory(), checks);
}

}  // namespace
}  // namespace quillfen::test
