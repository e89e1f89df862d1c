// The shipped skill table against the strike skills: every class is used by
// some row, every such row holds the entries its class reads in the forms it
// parses them, names a hit effect where the class shows one, and the buffs it
// hands out have rows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "battle/role/SkillBase.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/strike/StrikeCommon.h"
#include "config/BuffCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "support/LogCapture.h"
#include "support/ScopedClassFactory.h"
#include "support/ShippedTables.h"

namespace quillfen::test {
namespace {

struct RowNeeds {
    std::size_t floats;  // p0 .. p(floats - 1) are numbers
    bool hitEffect;      // column 11 is shown
    bool stun;           // hands out "StunBuff_1"
    bool buffInEntry2 = false;
};

using ShippedStrikeRows = ShippedTablesTest;

TEST_F(ShippedStrikeRows, HoldTheEntriesTheirClassesRead) {
    const ScopedClassFactory<SkillBase> skillClasses(SkillBase::Factory());
    RegisterSkillClasses();

    const std::map<std::string, RowNeeds> needs = {
        {"HeadStrike", {3, true, true}},     {"PowerStrike", {2, true, false, true}}, {"TearAttack", {3, true, false}},
        {"SoulTrans", {3, true, false}},     {"DangerCut", {3, true, true}},          {"DangerTail", {3, true, false}},
        {"HammerStrike", {3, false, false}}, {"CycloneChop", {4, true, false}},       {"DeathWave", {4, true, true}},
    };
    std::set<std::string> used;
    for (const SkillCfg* row : ConfigTables::GetAll<SkillCfg>()) {
        const auto need = needs.find(row->className);
        if (need == needs.end()) continue;
        SCOPED_TRACE(row->id);
        used.insert(row->className);
        std::shared_ptr<SkillBase> skill = SkillBase::Factory().Make(row->className);
        ASSERT_NE(skill, nullptr);
        skill->Init(nullptr, *row);
        for (std::size_t entry = 0; entry < need->second.floats; ++entry) {
            EXPECT_NO_THROW(SkillParams::Float(*skill, entry)) << "entry " << entry;
        }
        if (need->second.buffInEntry2) {
            EXPECT_TRUE(ConfigTables::Has<BuffCfg>(SkillParams::Text(*skill, 2)));
        }
        if (need->second.hitEffect) {
            EXPECT_NE(skill->GetHitEffectPath(), "0");
        }
        if (need->second.stun) {
            EXPECT_TRUE(ConfigTables::Has<BuffCfg>(StrikeCommon::StunBuffId));
        }
    }
    for (const auto& [className, need] : needs) EXPECT_TRUE(used.contains(className)) << className;
}

}  // namespace
}  // namespace quillfen::test
