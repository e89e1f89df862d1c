// The shipped buff table against the triggered buff classes: every class is
// used by some row, every row gives what its class reads, and the rows the
// classes create by id are there with the class they must name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/buffs/triggered/RegisterTriggeredBuffs.h"
#include "battle/role/BuffBase.h"
#include "config/BuffCfg.h"
#include "core/ConfigTables.h"
#include "support/LogCapture.h"
#include "support/ScopedClassFactory.h"
#include "support/ShippedTables.h"

namespace quillfen::test {
namespace {

using Check = std::function<bool(const BuffCfg&)>;

// An observer block passes when both parameter lists hold at least count entries and the first
// string is not empty. The size tests come first, so reading stringParams[0] is in range for the
// counts 2 and 3 used below.
bool ObserverEntries(const BuffCfg& row, std::size_t count) {
    return row.observer && row.observer->floatParams.size() >= count && row.observer->stringParams.size() >= count &&
           !row.observer->stringParams[0].empty();
}

using ShippedTriggeredRows = ShippedTablesTest;

TEST_F(ShippedTriggeredRows, GiveWhatTheirClassesRead) {
    const ScopedClassFactory<BuffBase> buffClasses(BuffBase::Factory());
    RegisterBuffClasses();

    const auto any = [](const BuffCfg&) { return true; };
    // A class whose row needs nothing special gets a check that accepts it, so that it still takes
    // part in the usage test at the end. WeaponPoison rows must give a level from 1 to 3.
    const std::map<std::string, Check> checks = {
        {"GuardBuff", any},
        {"PyroblastBuff", any},
        {"GoblinBuff", any},
        {"GoblinBuffTarget", any},
        {"GhostBuff", any},
        {"BeastBuff", any},
        {"AssassinBuff", any},
        {"WeaponPoison", [](const BuffCfg& row) { return row.level >= 1 && row.level <= 3; }},
        {"ObserverAddBuff", any},
        {"ObserverInsEffect", [](const BuffCfg& row) { return ObserverEntries(row, 2); }},
        {"ObserverShoot", [](const BuffCfg& row) { return ObserverEntries(row, 3); }},
    };
    // Every class the area registers has its check.
    for (const std::string& name : ClassesRegisteredBy(BuffBase::Factory(), RegisterTriggeredBuffs)) EXPECT_TRUE(checks.contains(name)) << name;
    // The IsRegistered checks below need the full set of classes, whatever the ClassesRegisteredBy
    // run left in the factory.
    RegisterBuffClasses();
    std::set<std::string> used;
    for (const BuffCfg* row : ConfigTables::GetAll<BuffCfg>()) {
        const auto check = checks.find(row->className);
        // Rows of classes without a check here are passed over, not failed.
        if (check == checks.end()) continue;
        used.insert(row->className);
        EXPECT_TRUE(BuffBase::Factory().IsRegistered(row->className)) << row->className;
        EXPECT_TRUE(check->second(*row)) << row->id;
    }
    // This is the reverse direction: a class that no row named never reached the used set and
    // fails here.
    for (const auto& [className, check] : checks) EXPECT_TRUE(used.contains(className)) << className;

    // A null class name leaves the row free to name any class, as long as that class is
    // registered.
    const std::pair<const char*, const char*> required[] = {{"GoblinBuffTarget", "GoblinBuffTarget"},
                                                            {"StunBuff_1", "StunBuff"},
                                                            {"HealDownBuff", nullptr},
                                                            {"GhostHitBuff_1", nullptr}};
    for (const auto& [id, className] : required) {
        const BuffCfg* row = ConfigTables::Get<BuffCfg>(id);
        // A missing row ends the test here, because the lines below read through the pointer.
        ASSERT_NE(row, nullptr) << id;
        if (className) {
            EXPECT_EQ(row->className, className) << id;
        }
        EXPECT_TRUE(BuffBase::Factory().IsRegistered(row->className)) << id;
    }
}

}  // namespace
}  // namespace quillfen::test
