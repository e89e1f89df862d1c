// The triggered buffs' registration: every class under its own name, and a
// second call changes nothing.
#include <gtest/gtest.h>

#include "battle/buffs/triggered/RegisterTriggeredBuffs.h"
#include "battle/role/BuffBase.h"
#include "support/LogCapture.h"
#include "support/ScopedClassFactory.h"

namespace quillfen::test {
namespace {

TEST(RegisterTriggeredBuffs, RegistersEveryClassOnceAndAgainQuietly) {
    LogCapture logs;
    const ScopedClassFactory<BuffBase> buffClasses(BuffBase::Factory());
    RegisterTriggeredBuffs();
    RegisterTriggeredBuffs();
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
    for (const char* name : {"GuardBuff", "GhostBuff", "GoblinBuff", "GoblinBuffTarget", "WeaponPoison", "AssassinBuff",
                             "BeastBuff", "PyroblastBuff", "ObserverAddBuff", "ObserverInsEffect", "ObserverShoot"}) {
        EXPECT_TRUE(BuffBase::Factory().IsRegistered(name)) << name;
    }
}

}  // namespace
}  // namespace quillfen::test
