// The shipped buff table against the status buff classes: every class is used
// by some row and every such row builds; the ids the statuses create name
// their classes, and the over-time rows carry what their classes read.
#include <gtest/gtest.h>

#include <set>

#include "battle/buffs/status/RegisterStatusBuffs.h"
#include "battle/role/BuffBase.h"
#include "battle/role/DamageType.h"
#include "config/BuffCfg.h"
#include "config/DamageTypeCfg.h"
#include "core/ConfigTables.h"
#include "support/LogCapture.h"
#include "support/ScopedClassFactory.h"
#include "support/ShippedTables.h"

namespace quillfen::test {
namespace {

using ShippedStatusRows = ShippedTablesTest;

TEST_F(ShippedStatusRows, BuildAndNameWhatTheStatusesRead) {
    const ScopedClassFactory<BuffBase> buffClasses(BuffBase::Factory());
    const std::set<std::string> classes = ClassesRegisteredBy(BuffBase::Factory(), RegisterStatusBuffs);
    std::set<std::string> used;
    for (const BuffCfg* row : ConfigTables::GetAll<BuffCfg>()) {
        if (!classes.contains(row->className)) continue;
        used.insert(row->className);
        EXPECT_NE(BuffBase::Create(row->id), nullptr) << row->id;
        if (row->className == "DynamicOverTime" || row->className == "DynamicUpOverTime") {
            ASSERT_TRUE(row->properties.has_value()) << row->id;
            if (row->properties->propertyId == static_cast<int>(PropertyId::Health)) {
                const std::string type = DamageTypeName(static_cast<DamageType>(row->damageType));
                EXPECT_TRUE(ConfigTables::Has<DamageTypeCfg>(type)) << row->id;
            }
        }
    }
    for (const std::string& name : classes) EXPECT_TRUE(used.contains(name)) << name;
    for (const auto& [id, className] : {std::pair{"StunBuff_1", "StunBuff"}, std::pair{"BurnBuff_1", "BurnBuff"},
                                        std::pair{"PoisonBuff_1", "PoisonBuff"}}) {
        const BuffCfg* row = ConfigTables::Get<BuffCfg>(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->className, className);
    }
    for (const char* type : {"Fire", "Poison"}) EXPECT_TRUE(ConfigTables::Has<DamageTypeCfg>(type)) << type;
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace quillfen::test
