// The hit riders and the guard put their named handlers on the typed hooks:
// an after-hit rider's OnAfterHit on the attack skill's onAfterHit, the guard's
// OnHit on its holder's onHit. Each is the one entry the buff adds, so the same
// handler built anew takes it off again.
#include <functional>

#include "battle/buffs/triggered/AssassinBuff.h"
#include "battle/buffs/triggered/BeastBuff.h"
#include "battle/buffs/triggered/GoblinBuff.h"
#include "battle/buffs/triggered/GuardBuff.h"
#include "battle/buffs/triggered/TriggeredBuffFixture.h"
#include "battle/buffs/triggered/WeaponPoison.h"

namespace quillfen::test {
namespace {

class HitHandlerNamesTest : public TriggeredBuffFixture {
protected:
    void SetUp() override {
        TriggeredBuffFixture::SetUp();
        AddBuff(BuffSpec("Beast", "BeastBuff").Group("Fate_Beast").Modifier(40, 10.0f));
        AddBuff(BuffSpec("Goblin", "GoblinBuff").Group("Fate_Goblin"));
        AddBuff(BuffSpec("Assassin", "AssassinBuff").Group("Fate_Assassin").Modifier(45, 10.0f));
        AddBuff(BuffSpec("Poison", "WeaponPoison").Group("Poison").Level(3));
        AddBuff(BuffSpec("Guard", "GuardBuff").Group("Warrior").Modifier(1, 200.0f));
    }

    // The handler the buff of the row should have put on the attack skill's onAfterHit.
    template <class T>
    static DamageHook::Callback AfterHitOf(const std::shared_ptr<BuffBase>& buff) {
        return DamageHook::Callback(std::dynamic_pointer_cast<T>(buff).get(), &T::OnAfterHit);
    }
};

TEST_F(HitHandlerNamesTest, AfterHitRidersHookTheirOnAfterHit) {
    struct Case {
        const char* row;
        std::function<DamageHook::Callback(const std::shared_ptr<BuffBase>&)> handler;
    };
    const Case cases[] = {
        {"Beast", &AfterHitOf<BeastBuff>},
        {"Goblin", &AfterHitOf<GoblinBuff>},
        {"Assassin", &AfterHitOf<AssassinBuff>},
        {"Poison", &AfterHitOf<WeaponPoison>},
    };
    for (const Case& c : cases) {
        const auto role = SpawnRole(Camp::Player, {}, "Fighter");
        SkillBase& attack = *role->GetAbilities().GetAttackSkill();
        const std::shared_ptr<BuffBase> buff = Give(role, c.row);
        ASSERT_TRUE(buff) << c.row;
        ASSERT_EQ(attack.onAfterHit.Count(), 1u) << c.row;
        attack.onAfterHit.Remove(c.handler(buff));
        EXPECT_EQ(attack.onAfterHit.Count(), 0u) << c.row << ": the hooked handler is its OnAfterHit";
    }
}

TEST_F(HitHandlerNamesTest, GuardHooksItsOnHitOnTheHolder) {
    const auto holder = SpawnRole(Camp::Player, {}, "Fighter");
    const std::shared_ptr<GuardBuff> guard = Give<GuardBuff>(holder, "Guard");
    ASSERT_TRUE(guard);
    ASSERT_EQ(holder->onHit.Count(), 1u);
    holder->onHit.Remove(DamageHook::Callback(guard.get(), &GuardBuff::OnHit));
    EXPECT_EQ(holder->onHit.Count(), 0u);
}

}  // namespace
}  // namespace quillfen::test
