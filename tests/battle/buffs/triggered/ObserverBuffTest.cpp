// The observer buffs: which critical hits and dodges they answer, whom the
// answer strikes, the instant strike and the homing shot, and the
// registrations they leave behind.
#include <utility>
#include <vector>

#include "battle/buffs/triggered/ObserverAddBuff.h"
#include "battle/buffs/triggered/ObserverInsEffect.h"
#include "battle/buffs/triggered/ObserverShoot.h"
#include "battle/buffs/triggered/TriggeredBuffFixture.h"

namespace quillfen::test {
namespace {

// Observer cells: code | source | target | trigger sound | values | resources.
constexpr const char* InsResources = "|Trigger|10,0.5|Prefab/VFX/Burst,Boom";

// Puts observer buffs on an owner, raises critical hits and dodges through the damage code, and
// checks who is struck in answer. SetUp registers rows that differ mainly in their observer cells;
// a test gives one to a role, then causes the event with Critical or Strike. Answers are read from
// lost Health, spawned effects, sounds and flying shots, and the dispatcher's handler counts show
// whether a buff is still listening. Registrations outlive a single loop pass unless the owner
// goes, so the loops over several rows despawn it each time.
class ObserverBuffTest : public TriggeredBuffFixture {
protected:
    void SetUp() override {
        TriggeredBuffFixture::SetUp();
        AddPrefab("Prefab/VFX/Burst");
        AddPrefab("Prefab/VFX/ArrowHit");
        // The second cell picks whose event counts: 0 the owner, 1 the owner and its allies, 2
        // enemies, 3 anyone. The third picks who is struck: 0 or 1 the owner, 2 the attacker, 3
        // the role hit or dodging. The strange rows hold numbers outside these: an unknown source
        // answers nobody, an unknown target falls back to the owner.
        Ins("InsSelf", "20001|0|3");
        Ins("InsAlly", "20001|1|3");
        Ins("InsEnemy", "20001|2|3");
        Ins("InsAny", "20001|3|3");
        Ins("InsStrange", "20001|7|3");
        Ins("InsOwner", "20001|3|1");
        Ins("InsSelfOwner", "20001|0|0");
        Ins("InsSource", "20001|3|2");
        Ins("DodgeSource", "20002|3|2");
        Ins("DodgeTarget", "20002|3|3");
        Ins("DodgeStrangeTarget", "20002|3|9");
        AddBuff(
            BuffSpec("InsTimed", "ObserverInsEffect").Duration(1.0f).Observer(std::string("20001|0|3") + InsResources));
        // This row has no observer text at all and the next has six empty cells; both must still
        // change their property.
        AddBuff(BuffSpec("InsPlain", "ObserverInsEffect").Modifier(45, 5.0f));
        AddBuff(BuffSpec("InsEmptyCells", "ObserverInsEffect").Modifier(45, 5.0f).Observer("|||||"));
        // One value and one resource where the class wants pairs, so this row is rejected with an
        // error.
        AddBuff(BuffSpec("InsShort", "ObserverInsEffect").Observer("20001|0|3||10|Prefab/VFX/Burst"));
        // Answers dodged enemy attacks by shooting at the attacker, for 20 plus half the owner's
        // Attack.
        AddBuff(BuffSpec("Shoot", "ObserverShoot")
                    .Group("Elf")
                    .Observer("20002|2|2|Twang|20,0.5,1|Prefab/Projectile/Arrow,Prefab/VFX/ArrowHit,ArrowHit"));
        // The cells ask for dodges by anyone, on purpose at odds with what the class does: it
        // watches its owner's critical hits.
        AddBuff(BuffSpec("Ranger", "ObserverAddBuff").Modifier(45, 10.0f).Observer("20002|3|3|Trigger|1,1|x,y"));
        // Health of 100000 lets this role take many hits and answers without dying, so the loss
        // can be read exactly.
        AddRole("Dummy", "Melee", 100000);
    }
    // Joins the code, source and target cells with the shared sound, values and resources. The id
    // doubles as the group, so different rows can coexist on a role while the same row given twice
    // replaces itself.
    void Ins(const std::string& id, const std::string& cells) {
        AddBuff(BuffSpec(id, "ObserverInsEffect").Group(id).Modifier(45, 5.0f).Observer(cells + InsResources));
    }
    // A critical hit of 100 by the attacker on the victim, as the damage step raises it.
    static void Critical(const std::shared_ptr<RoleEntity>& attacker, const std::shared_ptr<RoleEntity>& victim,
                         float amount = 100.0f) {
        auto hit = std::make_shared<DamageInfo>(attacker);
        hit->amount = amount;
        hit->isCritical = true;
        victim->TakeDamage(hit);
    }
    // Rows with source 0 register under their owner's id, so tests of those rows pass that id
    // instead of the default.
    std::size_t Registrations(std::int32_t code, std::int32_t id = MessageDispatcher::AnyEntity) const {
        return world.dispatcher.HandlerCount(code, id);
    }
};

// One row and whether it answers a critical hit by its owner, by an ally of the owner and by an
// enemy.
struct SourceCase {
    const char* buff;
    bool ownerAnswered;
    bool allyAnswered;
    bool enemyAnswered;
};

TEST_F(ObserverBuffTest, TheSourceFilterPicksWhoseCriticalHitsAreAnswered) {
    const SourceCase cases[] = {
        {"InsSelf", true, false, false}, {"InsAlly", true, true, false},      {"InsEnemy", false, false, true},
        {"InsAny", true, true, true},    {"InsStrange", false, false, false},
    };
    for (const SourceCase& c : cases) {
        auto owner = SpawnRole(Camp::Player);
        auto ally = SpawnRole(Camp::Player);
        auto enemy = SpawnRole(Camp::Monster);
        auto victim = SpawnRole(Camp::Monster, {}, "Dummy");
        Give(owner, c.buff);
        const std::pair<std::shared_ptr<RoleEntity>, bool> attacks[] = {
            {owner, c.ownerAnswered}, {ally, c.allyAnswered}, {enemy, c.enemyAnswered}};
        for (const auto& [attacker, answered] : attacks) {
            // Spawn counts add up over the whole test, so only the difference across one hit is
            // meaningful.
            const int before = SpawnCount("Prefab/VFX/Burst");
            const float health = Health(victim);
            Critical(attacker, victim);
            EXPECT_EQ(SpawnCount("Prefab/VFX/Burst") - before, answered ? 1 : 0) << c.buff;
            // An answer adds 10 + 100 x 0.5 = 60 to the hit of 100.
            EXPECT_FLOAT_EQ(health - Health(victim), answered ? 160.0f : 100.0f) << c.buff;
        }
        // Left in place, an owner such as the one with InsAny would also answer the attacks of the
        // rows after it and spoil their counts.
        owner->Despawn();  // its registration goes with it
    }
    EXPECT_EQ(Registrations(EventIds::Critical), 0u);
}

TEST_F(ObserverBuffTest, TheInstantAnswerStrikesPlaysAndShowsItsEffect) {
    auto owner = SpawnRole(Camp::Player);
    auto victim = SpawnRole(Camp::Monster, {2.0f, 0.0f, 1.0f});
    // Both properties feed the answer: AttackPerc raises the Attack of 100 to 120, and Ignore 20
    // cancels the victim's Armor 20. The critical hit is built by hand without Ignore, so the
    // Armor cuts it to 120 x 100 / 120 = 100.
    owner->GetProperties().AddValue(PropertyId::AttackPerc, 0.2f);
    owner->GetProperties().AddValue(PropertyId::Ignore, 20.0f);
    victim->GetProperties().AddValue(PropertyId::Armor, 20.0f);
    // Held by the recorder too, so a sound after the test's end finds it.
    const auto played = std::make_shared<std::vector<std::pair<std::string, float>>>();
    battleSounds->onSoundWithCooldown = [played](std::string_view name, float cooldown) {
        played->emplace_back(name, cooldown);
    };
    Give(owner, "InsSelf");
    EXPECT_FLOAT_EQ(Value(owner, PropertyId::Critical), 5.0f);

    auto hit = std::make_shared<DamageInfo>(owner);
    hit->amount = 120.0f;
    hit->isCritical = true;
    victim->TakeDamage(hit);  // 120 against Armor 20: 100
    EXPECT_FLOAT_EQ(Health(victim), 1000.0f - 100.0f - 70.0f) << "10 + 100 x 1.2 x 0.5, its Ignore against the Armor";
    ASSERT_EQ(SpawnCount("Prefab/VFX/Burst"), 1);
    EXPECT_EQ(fxEffects->spawns.back().position, (engine::Vector3{2.0f, 0.0f, 1.0f}));
    // The trigger sound comes before the effect's own sound, and both are played with the same
    // cooldown of 0.2.
    EXPECT_EQ(*played, (std::vector<std::pair<std::string, float>>{{"Trigger", 0.2f}, {"Boom", 0.2f}}));
    // The entries are read by index below, so the test has to stop here if one is missing. The hit
    // is recorded before the answer it sets off.
    ASSERT_GE(damageDealt.size(), 2u);
    EXPECT_EQ(damageDealt[0].first, owner) << "the answer is credited to the owner, inside the critical hit's step";
    EXPECT_FLOAT_EQ(damageDealt[0].second, 100.0f);
    EXPECT_FLOAT_EQ(damageDealt[1].second, 70.0f);
}

TEST_F(ObserverBuffTest, ACriticalHitThatKillsIsNotAnsweredNorSounded) {
    auto owner = SpawnRole(Camp::Player);
    auto victim = SpawnRole(Camp::Monster);
    Give(owner, "InsSelf");
    // 5000 against 1000 Health kills at once, so neither the effect nor the trigger sound may
    // appear.
    Critical(owner, victim, 5000.0f);
    EXPECT_TRUE(victim->IsDead());
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 0);
    EXPECT_TRUE(sounds.empty());
}

// Names the row, the event that sets it off and the index, in the test's roles array, of the one
// role that must lose Health.
struct TargetCase {
    const char* buff;
    bool byDodge;
    int struck;  // 0 the owner, 1 the attacker, 2 the role hit or dodging
};

TEST_F(ObserverBuffTest, TheTargetTypeChoosesWhomTheAnswerStrikes) {
    const TargetCase cases[] = {
        {"InsOwner", false, 0},   {"InsSource", false, 1},  {"InsAny", false, 2},
        {"DodgeSource", true, 1}, {"DodgeTarget", true, 2}, {"DodgeStrangeTarget", true, 0},
    };
    for (const TargetCase& c : cases) {
        auto owner = SpawnRole(Camp::Player, {}, "Dummy");
        auto attacker = SpawnRole(Camp::Monster, {}, "Dummy");
        auto other = SpawnRole(Camp::Player, {1.0f, 0.0f, 0.0f}, c.byDodge ? "Dodger" : "Dummy");
        Give(owner, c.buff);
        if (c.byDodge) {
            RollsSucceed();
            // A dodged strike costs no Health, so the loss measured below is the answer's alone.
            ASSERT_TRUE(Strike(attacker, other)->isDodged);
        } else {
            Critical(attacker, other, 0.0f);
        }
        const std::shared_ptr<RoleEntity> roles[] = {owner, attacker, other};
        for (int i = 0; i < 3; ++i) {
            // The property value is the full Health and the helper gives what is left, so this
            // works for both the Dummy and the Dodger rows. The dodging role still loses its 60
            // when chosen: the answer is not dodged in turn.
            const float lost = roles[i]->GetPropertyValue(PropertyId::Health) - Health(roles[i]);
            EXPECT_FLOAT_EQ(lost, i == c.struck ? 60.0f : 0.0f) << c.buff << " role " << i;
        }
        owner->Despawn();
    }
}

TEST_F(ObserverBuffTest, AnOwnerStruckByItsOwnAnswerLosesHealthAtEachOfItsCriticalHits) {
    auto owner = SpawnRole(Camp::Player);
    auto victim = SpawnRole(Camp::Monster, {}, "Dummy");
    Give(owner, "InsSelfOwner");
    Critical(owner, victim);
    Critical(owner, victim);
    // Each critical hit costs the owner 60, so two leave 880. The answer is no critical hit
    // itself, or it would set off another.
    EXPECT_FLOAT_EQ(Health(owner), 1000.0f - 2.0f * 60.0f);
}

TEST_F(ObserverBuffTest, TwoAnsweringBuffsAnswerOneCriticalOnceEachAndNeverEachOther) {
    auto first = SpawnRole(Camp::Player);
    auto second = SpawnRole(Camp::Player);
    auto victim = SpawnRole(Camp::Monster, {}, "Dummy");
    Give(first, "InsAny");
    Give(second, "InsAny");
    Critical(first, victim);
    // Both buffs accept any source, so an answer that raised the event again would be answered by
    // the other buff and push the loss past 220.
    EXPECT_FLOAT_EQ(100000.0f - Health(victim), 100.0f + 60.0f + 60.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 2);
}

// The first answer kills the second buff's owner; that buff was cleared
// with its owner but still receives this event, and no later one.
TEST_F(ObserverBuffTest, ARegistrationTakenOutDuringTheEventStillGetsThatEventOnly) {
    auto killer = SpawnRole(Camp::Player);
    auto attacker = SpawnRole(Camp::Player, {}, "Dummy");
    auto victim = SpawnRole(Camp::Monster);
    // The killer's buff is added first, so its answer is delivered before the victim's own buff is
    // called; the case depends on this order.
    Give(killer, "InsAny");
    Give(victim, "InsSource");
    victim->GetProperties().SubtractCurrentValue(PropertyId::Health, 850.0f);  // 150 left
    Critical(attacker, victim);                                                // 100, then the killer's 60
    EXPECT_TRUE(victim->IsDead());
    EXPECT_FLOAT_EQ(100000.0f - Health(attacker), 60.0f) << "the dead victim's buff answered this event";
    // This hit goes to the killer, whose own buff answers by striking the killer. The attacker's
    // loss would grow only if the dead victim's buff were still listening.
    Critical(attacker, killer, 0.0f);
    EXPECT_FLOAT_EQ(100000.0f - Health(attacker), 60.0f);
    // The one registration left is the killer's.
    EXPECT_EQ(Registrations(EventIds::Critical), 1u);
    Step();
}

TEST_F(ObserverBuffTest, NothingIsAnsweredOnceTheBuffHasEnded) {
    auto owner = SpawnRole(Camp::Player);
    auto victim = SpawnRole(Camp::Monster, {}, "Dummy");
    Give(owner, "InsTimed");
    EXPECT_EQ(Registrations(EventIds::Critical, owner->GetId()), 1u);
    // 31 steps of 33 ms are 1023 ms, just past the row's duration of one second.
    Step(31);
    EXPECT_EQ(Registrations(EventIds::Critical, owner->GetId()), 0u) << "ran out";
    Give(owner, "InsSelf");
    Give(owner, "InsSelf");
    EXPECT_EQ(Registrations(EventIds::Critical, owner->GetId()), 1u) << "replaced within its group";
    // 5 and not 10: the first buff gave back its bonus when the second replaced it.
    EXPECT_FLOAT_EQ(Value(owner, PropertyId::Critical), 5.0f);
    owner->TakeDamage(Hit(nullptr, 5000.0f));
    EXPECT_EQ(Registrations(EventIds::Critical, owner->GetId()), 0u) << "died";
    EXPECT_FLOAT_EQ(Value(owner, PropertyId::Critical), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 0);
}

TEST_F(ObserverBuffTest, RowsWithoutUsableObserverCellsOnlyChangeTheirProperty) {
    auto owner = SpawnRole(Camp::Player);
    auto victim = SpawnRole(Camp::Monster, {}, "Dummy");
    for (const char* buff : {"InsPlain", "InsEmptyCells"}) {
        auto buffOnRole = Give(owner, buff);
        EXPECT_FLOAT_EQ(Value(owner, PropertyId::Critical), 5.0f) << buff;
        // The hit of 0 gives a wrongly registered buff the chance to answer; the spawn count at
        // the end would show it for any of the three rows.
        Critical(owner, victim, 0.0f);
        buffOnRole->Remove(false);
        EXPECT_FLOAT_EQ(Value(owner, PropertyId::Critical), 0.0f) << buff;
    }
    Give(owner, "InsShort");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff InsShort of class ObserverInsEffect needs 2 values"));
    Critical(owner, victim, 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 0);
    EXPECT_EQ(Registrations(EventIds::Critical, owner->GetId()), 0u);
}

TEST_F(ObserverBuffTest, TheAddBuffWatchesItsOwnCriticalHitsAndDoesNothingElse) {
    auto owner = SpawnRole(Camp::Player);
    auto victim = SpawnRole(Camp::Monster, {}, "Dummy");
    auto buff = Give(owner, "Ranger");
    EXPECT_FLOAT_EQ(Value(owner, PropertyId::Critical), 10.0f);
    EXPECT_EQ(Registrations(EventIds::Critical, owner->GetId()), 1u) << "whatever its cells say";
    EXPECT_EQ(Registrations(EventIds::Dodge), 0u);
    // The buff is registered for this hit, yet the victim loses the plain 100 and no sound is
    // played.
    Critical(owner, victim);
    EXPECT_FLOAT_EQ(100000.0f - Health(victim), 100.0f);
    EXPECT_TRUE(sounds.empty());
    buff->Remove(true);
    EXPECT_EQ(Registrations(EventIds::Critical, owner->GetId()), 0u);
    EXPECT_FLOAT_EQ(Value(owner, PropertyId::Critical), 0.0f);
}

// An enemy's attack on an ally is dodged: the owner shoots the attacker.
TEST_F(ObserverBuffTest, TheShotFliesFromAboveTheOwnerAndLandsTheDamageOfItsLaunch) {
    auto owner = SpawnRole(Camp::Player, {0.0f, 0.0f, 0.0f});
    auto dodger = SpawnRole(Camp::Player, {1.0f, 0.0f, 0.0f}, "Dodger");
    auto attacker = SpawnRole(Camp::Monster, {4.0f, 0.0f, 0.0f}, "Fighter");
    Give(owner, "Shoot");
    // A turn of 90 degrees makes the owner's facing differ from the default, so a shot that
    // ignored it would fail the rotation check.
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    owner->SetLogicRotation(facing);
    RollsSucceed();
    ASSERT_TRUE(Strike(attacker, dodger)->isDodged);
    // The dodge is sounded first, then the shot's trigger sound, all within the strike call.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Battle_Dodge", "Twang"}));
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    const auto view = flying[0]->logicTransform.lock();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(flying[0]->speed, 7.0f);
    // The pitch is multiplied on the right, so it tilts the nose in the owner's turned frame and
    // not about the world's axis. Comparing the angle leaves room for rounding.
    EXPECT_LT(engine::Quaternion::Angle(view->GetRotation(), facing * engine::Quaternion::Euler(-45.0f, 0.0f, 0.0f)),
              0.5f)
        << "the owner's facing, nose 45 degrees up";

    // Raises the Attack to 1000 after the launch. Damage worked out on landing would be 20 + 1000
    // x 0.5 = 520 instead of 70.
    owner->GetProperties().AddValue(PropertyId::Attack, 900.0f);
    owner->TakeDamage(Hit(nullptr, 5000.0f));  // the buff ends with its owner; the shot flies on
    EXPECT_EQ(Registrations(EventIds::Dodge), 0u);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(attacker), 1000.0f - 70.0f) << "20 + 100 x 0.5, as at the launch";
    EXPECT_EQ(SpawnCount("Prefab/VFX/ArrowHit"), 1);
    EXPECT_EQ(sounds.back(), "ArrowHit");
}

TEST_F(ObserverBuffTest, AShotAtARoleThatDiedInFlightStillArrivesAndDealsNothing) {
    auto owner = SpawnRole(Camp::Player);
    auto dodger = SpawnRole(Camp::Player, {1.0f, 0.0f, 0.0f}, "Dodger");
    auto attacker = SpawnRole(Camp::Monster, {4.0f, 0.0f, 0.0f}, "Fighter");
    Give(owner, "Shoot");
    RollsSucceed();
    Strike(attacker, dodger);
    attacker->TakeDamage(Hit(nullptr, 5000.0f));
    // Taken after the kill, so that the killing hit is not mistaken for damage by the shot.
    const std::size_t dealt = damageDealt.size();
    StepUntilLanded();
    EXPECT_EQ(damageDealt.size(), dealt);
    // The hit effect still appears once, which shows that the shot was not dropped when its target
    // died.
    EXPECT_EQ(SpawnCount("Prefab/VFX/ArrowHit"), 1);
}

}  // namespace
}  // namespace quillfen::test
