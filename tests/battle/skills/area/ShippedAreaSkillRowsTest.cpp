// The shipped skill table against the area and strike skill classes: each is
// used by some row, and every such row holds the entries its class reads, in
// the forms it parses them, with the buff rows it names.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "battle/role/SkillBase.h"
#include "battle/skills/area/RegisterAreaSkills.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SkillParams.h"
#include "config/BuffCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "support/LogCapture.h"
#include "support/ScopedClassFactory.h"
#include "support/ShippedTables.h"
#include "support/SkillRowChecks.h"

namespace quillfen::test {
namespace {

using ShippedAreaSkillRows = ShippedTablesTest;

TEST_F(ShippedAreaSkillRows, HoldTheEntriesTheirClassesRead) {
    const ScopedClassFactory<SkillBase> skillClasses(SkillBase::Factory());
    RegisterAreaSkills();

    const auto shot = [](const SkillBase& s) {
        Path(s, 0);
        Floats(s, {1, 2, 3});
    };
    const std::map<std::string, SkillRowCheck> checks = {
        {"Howitzer", shot},
        {"ElectricGrenade", shot},
        {"PoisonBullet",
         [](const SkillBase& s) {
             Path(s, 0);
             Floats(s, {1, 2});
             if (!ConfigTables::Has<BuffCfg>("PoisonBuff_1")) throw SkillDataError("no poison row");
         }},
        {"Pyroblast",
         [](const SkillBase& s) {
             Floats(s, {0, 1, 2, 3, 4});
             BuffOfClass(s, 5, "PyroblastBuff");
             Path(s, 6);
         }},
        {"ThunderBall",
         [](const SkillBase& s) {
             Path(s, 0);
             Floats(s, {1, 2, 4});
             SkillParams::Int(s, 3);
         }},
        {"ThunderStrike",
         [](const SkillBase& s) {
             Floats(s, {1, 3, 4});
             SkillParams::Int(s, 2);
         }},
        {"EarthFist",
         [](const SkillBase& s) {
             Floats(s, {0, 1, 2});
         }},
        {"Decapitation",
         [](const SkillBase& s) {
             Floats(s, {0, 1});
         }},
        {"FireFist",
         [](const SkillBase& s) {
             Floats(s, {0, 1, 2, 3});
         }},
        {"ShadowSteal",
         [](const SkillBase& s) {
             Floats(s, {0, 1, 3});
             SkillParams::Int(s, 2);
         }},
        {"DoubleStrike",
         [](const SkillBase& s) {
             Floats(s, {0, 1});
         }},
    };
    // Every class the area registers has its check.
    for (const std::string& name : ClassesRegisteredBy(SkillBase::Factory(), RegisterAreaSkills))
        EXPECT_TRUE(checks.contains(name)) << name;
    CheckShippedSkillRows(SkillBase::Factory(), checks, [](const SkillCfg& row) {
        // These skills spawn their hit effect without the "0" test: the row must name one.
        EXPECT_NE(row.hitEffect, "0") << row.id;
    });
}

}  // namespace
}  // namespace quillfen::test
