// The passive-skill base and the eight passives: switched on at the fight
// start, off whenever the abilities are cleared, and each one's trigger.
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/skills/passive/JumpBullet.h"
#include "battle/skills/passive/LavaOut.h"
#include "battle/skills/passive/SandStorm.h"
#include "battle/skills/passive/SharpSheild.h"
#include "battle/skills/passive/SoulFire.h"
#include "battle/skills/passive/StoneSkin.h"
#include "battle/skills/passive/ThunderCall.h"
#include "support/SkillFixture.h"

namespace quillfen::test {
namespace {

// Fixture for roles that carry one passive each. Passives hook the onHit or onAttack of the role's
// attack skill, or the role's own damage, so most tests invoke such a hook directly and skip cast,
// dodge and basic damage. What remains in health or Power is then the work of the passive alone.
class PassiveSkillTest : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        AddPrefab("Prefab/Projectile/Arrow");
        AddPrefab("Prefab/VFX/Sand");
        AddSkillRow(SkillRow("Melee", "MeleeAttack"));
        // Parameters are split at the semicolons and read by position, so their order matters. For
        // LavaOut, 25 is the damage added per stack and 1.5 the cap as a multiple of the owner's
        // attack.
        Passive("Lava", "LavaOut", "25;1.5");
        Passive("Blade", "PowerBlade", "50");
        // The buff row to give the owner, then the flat damage and the share of the attack that
        // each strike adds to it.
        Passive("Thunder", "ThunderCall", "Buff_Thunder;20;0.3", "0", "ThunderCast");
        Passive("ThunderNoBuff", "ThunderCall", "Buff_Missing;20;0.3");
        Passive("Stone", "StoneSkin", "40");
        Passive("BadStone", "StoneSkin", "x");
        Passive("Thorns", "SharpSheild", "0.3");
        // Flat damage, share of the owner's maximum health, and radius.
        Passive("Sand", "SandStorm", "50;0.2;3", "Prefab/VFX/Sand", "SandSound");
        // After the projectile come the chance in percent, the share of the attack and the range.
        // The two variants below change one value each: the range to 2, or the chance to 35.
        Passive("Jump", "JumpBullet", "Prefab/Projectile/Arrow;100;0.6;3");
        Passive("JumpShort", "JumpBullet", "Prefab/Projectile/Arrow;100;0.6;2");
        Passive("JumpRare", "JumpBullet", "Prefab/Projectile/Arrow;35;0.6;3");
        // The chance comes first and then the number of shots. This chance is a fraction of 1, not
        // a percentage as for JumpBullet.
        Passive("Soul", "SoulFire", "1;5;Prefab/Projectile/Arrow");
        Passive("SoulNever", "SoulFire", "-1;5;Prefab/Projectile/Arrow");
        Passive("Ghostly", "NoSuchSkillClass", "");  // a class no skill has
        // The buff adds 10 to the attack, which the ThunderCall test sees as 110.
        AddBuffRow(BuffRow("Buff_Thunder", "Thunder", "TestStatBuff", 0.0f, 40, 10.0f));
        RoleRowBuilder brute;
        brute.id = "Brute";
        brute.attackSkillId = "Melee";
        AddRoleRow(brute);
        RoleRowBuilder dummy;
        dummy.id = "Dummy";
        dummy.health = 100000;
        AddRoleRow(dummy);
    }
    // A skill row and a role of the same id carrying it as its special skill.
    void Passive(const std::string& id, const std::string& className, const std::string& params,
                 const std::string& castEffect = "0", const std::string& castSound = "0") {
        // The passive goes into the active-skill slot of the role, so tests reach it through
        // GetActiveSkill or SpecialOf. Since role and skill share the id, a test names only one
        // string for both.
        AddSkillRow(SkillRow(id, className, 1, 0, params, castEffect, castSound));
        RoleRowBuilder spec;
        spec.id = id;
        spec.attackSkillId = "Melee";
        spec.activeSkillId = id;
        AddRoleRow(spec);
    }
    // The owner of the passive at the origin, started, facing a target.
    std::shared_ptr<RoleEntity> Owner(const std::string& row, const std::string& targetRow = "Hero",
                                      engine::Vector3 targetAt = {1.0f, 0.0f, 0.0f}) {
        // StartBattle comes last because it switches the passive on, and some passives act at that
        // moment. Sounds and effects of the activation are therefore already counted when this
        // returns. Each call replaces the target field.
        auto owner = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, targetAt, targetRow);
        owner->GetTargetSelector()->SetTarget(target);
        owner->StartBattle();
        return owner;
    }
    // Gives a reference, so the role's row must name an attack skill that exists.
    static SkillBase& Attack(const std::shared_ptr<RoleEntity>& role) { return *role->GetAbilities().GetAttackSkill(); }
    float Armor(const std::shared_ptr<RoleEntity>& role) const { return role->GetPropertyValue(PropertyId::Armor); }

    std::shared_ptr<RoleEntity> target;
};

TEST_F(PassiveSkillTest, UnknownClassesGiveNoSkillAndRegistrationIsIdempotent) {
    // Registering the classes again must be harmless: a repeated name may not be reported as an
    // error. The check of the log stands before the Ghostly role, whose own error would spoil it.
    RegisterSkillClasses();
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
    auto role = SpawnRole(Camp::Player, {}, "Ghostly");
    EXPECT_EQ(role->GetAbilities().GetActiveSkill(), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "NoSuchSkillClass"));
    // Start and clear must also work for a role whose special slot is empty.
    role->StartBattle();
    role->GetAbilities().Clear();
}

TEST_F(PassiveSkillTest, StoneSkinArmorFollowsActivationOnly) {
    auto role = SpawnRole(Camp::Player, {}, "Stone");
    // Nothing has been activated yet, so there is nothing to take back. An unconditional
    // subtraction would leave the armor at -40 here and at 0 after the start.
    role->GetAbilities().Clear();  // placed and benched before any fight
    EXPECT_FLOAT_EQ(Armor(role), 0.0f);
    role->StartBattle();
    EXPECT_FLOAT_EQ(Armor(role), 40.0f);
    role->GetAbilities().Clear();  // death
    // The second clear must find the skill already off. Taking the 40 away twice would end at -40.
    role->GetAbilities().Clear();  // end of the death sequence
    EXPECT_FLOAT_EQ(Armor(role), 0.0f);
    EXPECT_FALSE(SpecialOf<StoneSkin>(role)->IsActivated());
}

TEST_F(PassiveSkillTest, BadParameterIsLoggedAndChangesNothing) {
    auto role = SpawnRole(Camp::Player, {}, "BadStone");
    role->StartBattle();
    EXPECT_FLOAT_EQ(Armor(role), 0.0f);
    // The skill stays off after the failed read, so a later clear does not remove armor that was
    // never added. The error is logged and the fight goes on.
    EXPECT_FALSE(SpecialOf<StoneSkin>(role)->IsActivated());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "BadStone parameter 0 is not a number"));
}

TEST_F(PassiveSkillTest, PlacedAnewBetweenFightsHooksOnce) {
    auto owner = Owner("Lava");
    EXPECT_EQ(Attack(owner).onHit.Count(), 1u);
    // The same role object is used again with its handler still in place. The reset has to remove
    // it, or the second start would hook twice and every hit would trigger the passive two times.
    owner->Spawn(world, {}, engine::Quaternion::Identity());  // the next round's setup
    owner->ResetForBattle();
    EXPECT_EQ(Attack(owner).onHit.Count(), 0u);
    owner->StartBattle();
    EXPECT_EQ(Attack(owner).onHit.Count(), 1u);
}

TEST_F(PassiveSkillTest, LavaOutStacksUpToItsCap) {
    auto owner = Owner("Lava", "Dummy");
    owner->GetProperties().AddValue(PropertyId::AttackPerc, 0.5f);
    // Each hit adds a stack worth 25. The cap is attack x 1.5, with the attack raised to 100 x 1.5
    // = 150, so 225 is reached at the ninth hit and the tenth adds no damage. The stack count
    // itself goes on to 10.
    const float expected[] = {25, 50, 75, 100, 125, 150, 175, 200, 225, 225};
    for (float amount : expected) {
        const float before = Health(target);
        Attack(owner).onHit.Invoke();
        EXPECT_FLOAT_EQ(before - Health(target), amount);
    }
    owner->GetTargetSelector()->SetTarget(nullptr);
    Attack(owner).onHit.Invoke();
    EXPECT_EQ(SpecialOf<LavaOut>(owner)->GetStacks(), 10) << "a hit without a current target adds no stack";

    // Clearing and starting again resets the stacks. The target has to be set again as well,
    // because it was removed above and a hit without one does nothing.
    owner->GetAbilities().Clear();
    owner->StartBattle();
    owner->GetTargetSelector()->SetTarget(target);
    const float before = Health(target);
    Attack(owner).onHit.Invoke();
    EXPECT_FLOAT_EQ(before - Health(target), 25.0f) << "a new activation starts at one stack";
}

TEST_F(PassiveSkillTest, LavaOutExtraDamageIsNeverDodgedNorCritical) {
    RoleRowBuilder nimble;
    nimble.id = "Nimble";
    nimble.dodge = 90.0f;
    AddRoleRow(nimble);
    auto owner = Owner("Lava", "Nimble");
    owner->GetProperties().AddValue(PropertyId::Critical, 90.0f);
    // A draw of 0 would pass both the target's dodge and the owner's critical chance of 90 if
    // either were rolled. The loss of exactly 25 shows that neither was.
    ScriptRaw({ForValue(0.0f)});
    Attack(owner).onHit.Invoke();
    EXPECT_FLOAT_EQ(Health(target), 975.0f);
    EXPECT_NE(popups.back().kind, HudItemKind::Critical);
}

TEST_F(PassiveSkillTest, PowerBladeDrainsTheTargetDownToZero) {
    auto owner = Owner("Blade");
    // Less Power than the drain of 50, so a plain subtraction would leave -20. The owner's Power
    // stays at 0: what is drained is lost, not passed on.
    SetPower(target, 30.0f);
    Attack(owner).onHit.Invoke();
    EXPECT_FLOAT_EQ(Power(target), 0.0f);
    EXPECT_FLOAT_EQ(Power(owner), 0.0f);
}

TEST_F(PassiveSkillTest, ThunderCallBuffsItsOwnerAndStrikesOnEveryHit) {
    auto owner = Owner("Thunder");
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1) << "its hit effect on the owner at the activation";
    EXPECT_EQ(sounds, (std::vector<std::string>{"ThunderCast"}));
    EXPECT_TRUE(owner->GetAbilities().HasBuff("Buff_Thunder"));
    EXPECT_FLOAT_EQ(owner->GetPropertyValue(PropertyId::Attack), 110.0f);
    Attack(owner).onHit.Invoke();
    // The strike reads the attack with the buff included: 20 + 110 x 0.3 = 53. With the bare
    // attack of 100 it would be 50.
    EXPECT_FLOAT_EQ(Health(target), 1000.0f - (20.0f + 110.0f * 0.3f));
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 2);
    EXPECT_EQ(sounds.back(), "HitSound");

    // Deactivating the skill takes back its hook but not the buff, so code that ends the passive
    // alone must not count on the attack falling back to 100.
    owner->GetAbilities().GetActiveSkill()->Deactivate();
    EXPECT_EQ(Attack(owner).onHit.Count(), 0u);
    EXPECT_TRUE(owner->GetAbilities().HasBuff("Buff_Thunder")) << "the buff leaves with the role's buffs";
}

TEST_F(PassiveSkillTest, ThunderCallWithoutItsBuffRowStillStrikes) {
    auto owner = Owner("ThunderNoBuff");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id Buff_Missing"));
    EXPECT_EQ(owner->GetAbilities().GetBuffCount(), 0u);
    // A missing buff row is logged but does not stop the activation, unlike a parameter that
    // cannot be read. The strike uses the plain attack: 20 + 30 = 50.
    EXPECT_TRUE(SpecialOf<ThunderCall>(owner)->IsActivated());
    Attack(owner).onHit.Invoke();
    EXPECT_FLOAT_EQ(Health(target), 950.0f);
}

TEST_F(PassiveSkillTest, SharpSheildSendsAShareBackOnce) {
    auto owner = Owner("Thorns");
    // The share is 0.3 of the damage, so 30 of the 100 go back to the target.
    owner->TakeDamage(Hit(target, 100.0f));
    EXPECT_FLOAT_EQ(Health(owner), 900.0f);
    EXPECT_FLOAT_EQ(Health(target), 970.0f);

    // Both roles now carry the passive. Without a stop, one hit would go back and forth between
    // them: 100, 30, 9 and so on.
    auto other = SpawnRole(Camp::Monster, {2.0f, 0.0f, 0.0f}, "Thorns");
    other->StartBattle();
    other->TakeDamage(Hit(owner, 100.0f));
    EXPECT_FLOAT_EQ(Health(owner), 870.0f) << "the reflected hit is not reflected again";

    // Two hits that get no answer: one whose record forbids the damage callback, and one without
    // an attacker to send the share to.
    auto quiet = Hit(target, 100.0f);
    quiet->suppressDamagedCallback = true;
    owner->TakeDamage(quiet);
    owner->TakeDamage(Hit(nullptr, 100.0f));
    EXPECT_FLOAT_EQ(Health(target), 970.0f);

    owner->TakeDamage(Hit(target, 5000.0f));
    EXPECT_TRUE(owner->IsDead());
    EXPECT_FLOAT_EQ(Health(target), 970.0f) << "the killing hit is not answered";
}

TEST_F(PassiveSkillTest, SharpSheildHooksItsOnDamagedOnTheOwner) {
    auto owner = Owner("Thorns");
    SharpSheild* thorns = SpecialOf<SharpSheild>(owner);
    ASSERT_NE(thorns, nullptr);
    // The role's onDamaged may hold other handlers too, so the test compares with the count before
    // the removal instead of expecting a fixed number.
    const std::size_t hooked = owner->onDamaged.Count();
    // Remove looks for a handler with the same object and the same method. If the passive had
    // hooked another method, the count would not change.
    owner->onDamaged.Remove(DamageHook::Callback(thorns, &SharpSheild::OnDamaged));
    EXPECT_EQ(owner->onDamaged.Count(), hooked - 1) << "the handler on the role's onDamaged is OnDamaged";
    owner->TakeDamage(Hit(target, 100.0f));
    EXPECT_FLOAT_EQ(Health(target), 1000.0f) << "and nothing else answers the hit";
}

// Reads a role's Health when the hook it sits on runs.
class HealthProbe {
public:
    void Read() { seen = role->GetCurrentValue(PropertyId::Health); }
    RoleEntity* role = nullptr;
    // A start value no health in these tests has, so a probe that never ran cannot pass for a real
    // reading.
    float seen = -1.0f;
};

TEST_F(PassiveSkillTest, SharpSheildAnswersABasicHitBeforeTheAttackersOnHit) {
    auto owner = Owner("Thorns", "Brute");
    // The role with the passive is the one struck here, so its target has to aim back at it. A
    // real cast is needed because the order inside the strike is what is tested.
    target->GetTargetSelector()->SetTarget(owner);
    HealthProbe probe{target.get()};
    Attack(target).onHit.Add(Delegate<void()>(&probe, &HealthProbe::Read));
    target->CastAttack();
    Raise(target, "AttackPoint");
    EXPECT_FLOAT_EQ(Health(owner), 900.0f);
    EXPECT_FLOAT_EQ(probe.seen, 970.0f) << "the reflection landed inside the hit's TakeDamage";
}

TEST_F(PassiveSkillTest, SandStormBlastsNearbyEnemiesOnceAtDeath) {
    auto owner = SpawnRole(Camp::Player, {}, "Sand");
    owner->StartBattle();
    // The positions mark the edges of the radius of 3: exactly 3 is still hit and 3.01 is not. The
    // enemy above is only 2 away on the ground, but with its height the distance is about 3.2, so
    // it is spared.
    auto atRadius = SpawnRole(Camp::Monster, {3.0f, 0.0f, 0.0f});
    auto beyond = SpawnRole(Camp::Monster, {3.01f, 0.0f, 0.0f});
    auto above = SpawnRole(Camp::Monster, {2.0f, 2.5f, 0.0f});
    auto dead = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    dead->SetDead(true);
    auto ally = SpawnRole(Camp::Player, {1.0f, 0.0f, 0.0f});
    // The attacker of the killing hit is itself caught in the blast. The 1000 in its 250 damage is
    // the owner's maximum health, as the current health is used up by then.
    owner->TakeDamage(Hit(atRadius, 5000.0f));
    EXPECT_TRUE(owner->IsDead());
    EXPECT_FLOAT_EQ(Health(atRadius), 750.0f) << "50 + 0.2 x 1000";
    EXPECT_FLOAT_EQ(Health(beyond), 1000.0f);
    EXPECT_FLOAT_EQ(Health(above), 1000.0f);
    EXPECT_FLOAT_EQ(Health(dead), 1000.0f);
    EXPECT_FLOAT_EQ(Health(ally), 1000.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Sand"), 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"SandSound"}));
    EXPECT_TRUE(SpecialOf<SandStorm>(owner)->IsTriggered());
}

TEST_F(PassiveSkillTest, SandStormVictimWithItsOwnStormBlastsInTurn) {
    RoleRowBuilder frail;
    frail.id = "FrailSand";
    frail.health = 200;
    frail.attackSkillId = "Melee";
    frail.activeSkillId = "Sand";
    AddRoleRow(frail);
    auto owner = SpawnRole(Camp::Player, {}, "Sand");
    owner->StartBattle();
    auto victim = SpawnRole(Camp::Monster, {2.0f, 0.0f, 0.0f}, "FrailSand");
    victim->StartBattle();
    // The ally is 4 from the owner, outside its radius of 3, but 2 from the victim. Only the
    // victim's blast can reach it, and to the victim it is an enemy.
    auto ally = SpawnRole(Camp::Player, {4.0f, 0.0f, 0.0f});
    owner->TakeDamage(Hit(victim, 5000.0f));
    EXPECT_TRUE(victim->IsDead());
    EXPECT_FLOAT_EQ(Health(ally), 1000.0f - 90.0f) << "the victim's blast: 50 + 0.2 x 200";
    // Two effects and no more: the blasts chain from one death to the next but cannot bounce back,
    // because the first owner is already dead.
    EXPECT_EQ(SpawnCount("Prefab/VFX/Sand"), 2);
}

TEST_F(PassiveSkillTest, JumpBulletBouncesToTheNearestEnemyStrictlyInRange) {
    auto owner = Owner("Jump", "Hero", {4.0f, 0.0f, 0.0f});
    // first and second are both 2 away from the current target. nearOwner is half a unit from the
    // owner but about 4 from the target, so it would be chosen if the search started at the owner.
    auto first = SpawnRole(Camp::Monster, {4.0f, 0.0f, 2.0f});
    auto second = SpawnRole(Camp::Monster, {6.0f, 0.0f, 0.0f});
    auto nearOwner = SpawnRole(Camp::Monster, {0.0f, 0.0f, 0.5f});
    ScriptRaw({ForRange(0.5f)});
    Attack(owner).onHit.Invoke();
    ASSERT_EQ(Flying().size(), 1u);
    const auto view = Flying()[0]->logicTransform.lock();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetPosition(), (engine::Vector3{4.0f, 0.5f, 0.0f})) << "it leaves from the current target";
    EXPECT_EQ(Flying()[0]->speed, 12.0f);
    // Raising the attack while it flies changes nothing: the damage was fixed at the hit.
    owner->GetProperties().AddValue(PropertyId::Attack, 100.0f);
    // The shot carries 100 x 0.6 = 60. Read at the arrival, the raised attack would give 120.
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(first), 940.0f) << "the earlier of two at the same distance";
    EXPECT_FLOAT_EQ(Health(second), 1000.0f);
    EXPECT_FLOAT_EQ(Health(nearOwner), 1000.0f);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    EXPECT_EQ(sounds.back(), "HitSound");
}

TEST_F(PassiveSkillTest, JumpBulletNeedsItsDrawAndAnEnemyWithinRange) {
    auto shortOwner = Owner("JumpShort", "Hero", {4.0f, 0.0f, 0.0f});
    SpawnRole(Camp::Monster, {4.0f, 0.0f, 2.0f});  // exactly at the range: not taken
    // A draw of 0 passes the chance for sure, so only the range can stop this shot.
    ScriptRaw({ForRange(0.0f)});
    Attack(shortOwner).onHit.Invoke();
    EXPECT_TRUE(Flying().empty());

    // The enemy beside the target is 2 away and well within this row's range of 3. Here only the
    // draw can stop the shot.
    auto rare = SpawnRole(Camp::Player, {}, "JumpRare");
    rare->GetTargetSelector()->SetTarget(target);
    rare->StartBattle();
    ScriptRaw({ForRange(0.36f)});
    Attack(rare).onHit.Invoke();
    EXPECT_TRUE(Flying().empty()) << "36 is above a chance of 35";
}

TEST_F(PassiveSkillTest, SoulFireSendsOneShotToEachDifferentEnemyInRange) {
    auto owner = SpawnRole(Camp::Player, {}, "Soul");
    // The range is built from the owner's own value and the class constant, so the edge stays
    // exact if either changes. atLimit lies on it and counts; beyond has the same ground distance
    // plus one unit of height and does not.
    const float limit = owner->GetPropertyValue(PropertyId::AttackRange) * SoulFire::RangeFactor;
    auto atLimit = SpawnRole(Camp::Monster, {limit, 0.0f, 0.0f});
    auto beyond = SpawnRole(Camp::Monster, {0.0f, 1.0f, limit});
    auto dead = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    dead->SetDead(true);
    auto near = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    auto behind = SpawnRole(Camp::Monster, {0.0f, 0.0f, -1.0f});
    owner->StartBattle();
    // The first value passes the chance of 1 and the rest are there for the choice among the
    // enemies. As fewer enemies qualify than shots are asked for, all of them are taken, whatever
    // the choice.
    ScriptRaw({ForRange(0.5f), 2, 0, 0, 7});
    Attack(owner).onAttack.Invoke();
    EXPECT_EQ(Flying().size(), 3u) << "five asked, three qualify";
    owner->GetProperties().AddValue(PropertyId::Attack, 100.0f);
    StepUntilLanded();
    // Unlike the bounce of JumpBullet, this damage is worked out when the shot lands: the 100
    // added in flight counts, and each target loses 200.
    EXPECT_FLOAT_EQ(Health(atLimit), 800.0f) << "the attack at the arrival";
    EXPECT_FLOAT_EQ(Health(near), 800.0f);
    EXPECT_FLOAT_EQ(Health(behind), 800.0f);
    EXPECT_FLOAT_EQ(Health(beyond), 1000.0f);
    EXPECT_FLOAT_EQ(Health(dead), 1000.0f);

    // The earlier shots have landed, so an empty list after this call shows that the hook on
    // onAttack is gone.
    owner->GetAbilities().Clear();
    Attack(owner).onAttack.Invoke();
    EXPECT_TRUE(Flying().empty());
}

TEST_F(PassiveSkillTest, SoulFireBelowItsChanceLaunchesNothing) {
    auto owner = SpawnRole(Camp::Player, {}, "SoulNever");
    SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    owner->StartBattle();
    // The lowest possible draw is still above -1, so this chance can never be met, although an
    // enemy stands in range.
    ScriptRaw({ForRange(0.0f)});
    Attack(owner).onAttack.Invoke();
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace quillfen::test
