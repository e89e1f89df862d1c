// The shipped skill table against the support skills: every support class is
// used by some row, and each such row holds the entries its class reads, in
// the forms it parses them, with buff and replacement-attack ids that have rows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SkillParams.h"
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

void Buff(const SkillBase& skill, std::size_t entry) {
    if (!ConfigTables::Has<BuffCfg>(SkillParams::Text(skill, entry))) throw SkillDataError("no buff row");
}

using ShippedSupportRows = ShippedTablesTest;

TEST_F(ShippedSupportRows, HoldTheEntriesTheirClassesRead) {
    const ScopedClassFactory<SkillBase> skillClasses(SkillBase::Factory());
    RegisterSupportSkills();

    const std::map<std::string, SkillRowCheck> checks = {
        {"HealLight",
         [](const SkillBase& s) {
             SkillParams::Float(s, 0);
             SkillParams::Float(s, 1);
         }},
        {"Taunt",
         [](const SkillBase& s) {
             Buff(s, 0);
             SkillParams::Float(s, 1);
         }},
        {"BattleRoar",
         [](const SkillBase& s) {
             SkillParams::Int(s, 0);
             Buff(s, 1);
         }},
        {"NaturalWill",
         [](const SkillBase& s) {
             SkillParams::Int(s, 0);
             Buff(s, 1);
         }},
        {"Envenomed",
         [](const SkillBase& s) {
             Buff(s, 0);
             SkillParams::Int(s, 1);
         }},
        {"PrepareForBattle",
         [](const SkillBase& s) {
             SkillParams::Float(s, 0);
             SkillParams::Float(s, 1);
             SkillParams::Int(s, 2);
             if (s.GetHitEffectPath() == "0") throw SkillDataError("no hit effect");
         }},
        {"AncientPower",
         [](const SkillBase& s) {
             SkillParams::Float(s, 0);
             if (!ConfigTables::Has<SkillCfg>(SkillParams::Text(s, 1))) throw SkillDataError("no attack row");
             SkillParams::Float(s, 2);
             SkillParams::Float(s, 3);
         }},
    };
    // Every class the area registers has its check.
    for (const std::string& name : ClassesRegisteredBy(SkillBase::Factory(), RegisterSupportSkills))
        EXPECT_TRUE(checks.contains(name)) << name;
    CheckShippedSkillRows(SkillBase::Factory(), checks);
}

}  // namespace
}  // namespace quillfen::test
