// A role's life: spawns, despawns, the animation-event table and the roll ids.
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleRollIds.h"
#include "battle/role/RoleStates.h"
#include "battle/role/StateRoutine.h"
#include "core/PseudoRandomRegistry.h"
#include "support/RecordingBattleScreens.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

// A state that records which role entered it.
class RecordingState : public IState<RoleEntity> {
public:
    void FrameExecute(RoleEntity&, float) override {}
    void Execute(RoleEntity&, int) override { ++executes; }
    void Enter(RoleEntity&) override { ++enters; }
    void Exit(RoleEntity&) override {}
    // Returning true marks the telegram as handled, and this is the answer that SendPathTelegram
    // gives back to its caller.
    bool OnMessage(RoleEntity&, const Telegram& t) override {
        messages.push_back(t.message);
        return true;
    }
    int enters = 0;
    int executes = 0;
    std::vector<int> messages;
};

class RoleEntityTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // Puts the four recorders in the place of the role states before a role is spawned, since
        // spawning already enters standby. They belong to the fixture and not to a role, so their
        // counts add up over repeated spawns in one test.
        ScopedRoleStates::Set(&global, &standby, &battleStart, &dead);
        AddBuffRow(BuffRow("Rage", "rage", "TestStatBuff", 0.0f, 40, 50.0f));
    }
    RecordingState global, standby, battleStart, dead;
};

class DeathProbe {
public:
    void OnDeath() { ++deaths; }
    int deaths = 0;
};

// World, view, state machine and target selector arrive with Spawn. Code that holds a role before
// that has to expect null from these getters, while the level can already be read.
TEST_F(RoleEntityTest, NewRoleHasNoWorldViewOrStateMachine) {
    auto role = MakeRole();
    EXPECT_EQ(role->GetBattleWorld(), nullptr);
    EXPECT_EQ(role->GetLogicGameObject(), nullptr);
    EXPECT_EQ(role->GetStateMachine(), nullptr);
    EXPECT_EQ(role->GetTargetSelector(), nullptr);
    EXPECT_EQ(role->GetLevel(), 1);
    role->Despawn();  // nothing to take out
    role->DestroyCard();
}

TEST_F(RoleEntityTest, SecondSpawnKeepsTheFirstSpawnsPartsAndRollState) {
    auto role = SpawnRole(Camp::Player, {1.0f, 0.0f, 2.0f});
    // The addresses are kept to show that the second spawn reuses these two objects and does not
    // build new ones. Pointers taken from the role after its first spawn thus stay good.
    TargetSelector* selector = role->GetTargetSelector();
    StateMachine<RoleEntity>* machine = role->GetStateMachine();
    EXPECT_EQ(machine->GetCurrentState(), &standby);
    EXPECT_EQ(role->GetPosition(), (engine::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(views->log.crossFades, (std::vector<std::string>{"Ground"}));

    DeathProbe probe;
    role->onDeath.Add(Delegate<void()>(&probe, &DeathProbe::OnDeath));
    role->AddBuff(BuffBase::Create("Rage"));
    // A chance of 0 cannot succeed, so this leaves one failure in the role's dodge entry. It must
    // still be there after the second spawn.
    PseudoRandomRegistry::Instance().Roll(RoleRollIds::GetDodgeRollId(*role), 0.0f);  // one failure
    // Spawned again without a Despawn in between, so Spawn itself has to clear the old life away:
    // two views made, one given back, and the buff gone. The kept state machine enters standby
    // anew, which makes two entries.
    role->Spawn(world, {4.0f, 0.0f, 0.0f}, engine::Quaternion::Identity());

    EXPECT_EQ(probe.deaths, 1) << "onDeath runs at every spawn";
    EXPECT_EQ(role->GetTargetSelector(), selector);
    EXPECT_EQ(role->GetStateMachine(), machine);
    EXPECT_EQ(views->log.created, 2);
    EXPECT_EQ(views->log.released, 1) << "the first view went back first";
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u) << "the despawn removed the buffs";
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Attack), 100.0f);
    EXPECT_EQ(standby.enters, 2);
    EXPECT_EQ(PseudoRandomRegistry::Instance().Find(RoleRollIds::GetDodgeRollId(*role))->failures, 1);
    role->onDeath.Remove(Delegate<void()>(&probe, &DeathProbe::OnDeath));
}

TEST_F(RoleEntityTest, DeadRoleSpawnedAgainIsAliveAndInStandby) {
    auto role = SpawnRole(Camp::Player);
    struct Probe {
        RecordingState* dead;
        int entersSeen = -1;
        // Copies the count at the moment of the call, which tells whether the dead state had been
        // entered by then. Reading it after the hit would not show the order.
        void OnDeath() { entersSeen = dead->enters; }
    } probe{&dead};
    role->onDeath.Add(Delegate<void()>(&probe, &Probe::OnDeath));
    role->TakeDamage(Hit(nullptr, 5000.0f));
    role->onDeath.Remove(Delegate<void()>(&probe, &Probe::OnDeath));
    EXPECT_TRUE(role->IsDead());
    EXPECT_EQ(role->GetStateMachine()->GetCurrentState(), &dead);
    EXPECT_EQ(probe.entersSeen, 1) << "onDeath follows the change to the dead state";
    role->SetDeathDone(true);
    role->Despawn();
    EXPECT_EQ(role->GetLogicGameObject(), nullptr);
    // The checks follow both Spawn and ResetForBattle, so they vouch for the pair: both death
    // flags cleared, standby entered and the health back at 1000. They do not tell which of the
    // two calls does what.
    role->Spawn(world, {}, engine::Quaternion::Identity());
    role->ResetForBattle();
    EXPECT_FALSE(role->IsDead());
    EXPECT_FALSE(role->IsDeathDone());
    EXPECT_EQ(role->GetStateMachine()->GetCurrentState(), &standby);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Health), 1000.0f);
}

TEST_F(RoleEntityTest, AnimationEventsReachTheTableOrRaise) {
    auto role = SpawnRole(Camp::Player);
    int attackPoints = 0;
    struct Probe {
        int* count;
        void On() { ++*count; }
    } probe{&attackPoints};
    // Uses at() so that a missing entry raises here; the index operator of a standard map would
    // quietly add one.
    role->GetAnimEventHandlers().at("AttackPoint").Add(Delegate<void()>(&probe, &Probe::On));
    auto* view = dynamic_cast<StandInView*>(role->GetLogicGameObject());
    ASSERT_NE(view, nullptr);
    // Calls the function that the role bound on its view, as an animation would. ActionDone has an
    // entry but no handler from this test and passes quietly, whereas a name without an entry
    // raises.
    view->animEvent("AttackPoint");
    view->animEvent("ActionDone");
    EXPECT_EQ(attackPoints, 1);
    try {
        view->animEvent("Footstep");
        // Reached only if nothing was thrown; without it the test would pass in silence when the
        // error is missing.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "不存在动画回调Footstep");
    }
    role->GetAnimEventHandlers().at("AttackPoint").Remove(Delegate<void()>(&probe, &Probe::On));
    role->Despawn();
    EXPECT_FALSE(views->log.handlerBound) << "the pooled model no longer calls the role";
}

TEST_F(RoleEntityTest, TickRunsStatesAbilitiesAndMovesTheShape) {
    auto role = SpawnRole(Camp::Player, {1.5f, 0.0f, -2.0f});
    // The argument of Tick is taken off the cooldown as it is: 100 - 33 = 67.
    role->GetAbilities().GetAttackSkill()->SetCooldown(100);
    role->Tick(33);
    EXPECT_EQ(global.executes, 1);
    EXPECT_EQ(standby.executes, 1);
    EXPECT_EQ(role->GetAbilities().GetAttackSkill()->GetCooldown(), 67);
    auto* shape = dynamic_cast<StandInShape*>(role->GetCollisionShape());
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->enable);
    // The shape works in whole thousandths of a world unit: 1.5 becomes 1500, -2 becomes -2000,
    // and a forward of length 1 becomes 1000.
    EXPECT_EQ(shape->position.x, 1500);
    EXPECT_EQ(shape->position.z, -2000);
    EXPECT_EQ(shape->forward.z, 1000);
}

TEST_F(RoleEntityTest, TelegramsReachTheStateMachine) {
    auto role = SpawnRole(Camp::Player);
    // The recorder in standby answers true, and the number reaches it unchanged.
    EXPECT_TRUE(role->SendPathTelegram(10001));
    EXPECT_EQ(standby.messages, (std::vector<int>{10001}));
    role->StartBattle();
    EXPECT_EQ(role->GetStateMachine()->GetCurrentState(), &battleStart);
}

TEST_F(RoleEntityTest, CardIsMadeByTheBenchAndReplaced) {
    auto role = MakeRole();
    auto recording = std::make_shared<RecordingBattleScreens>();
    RegisterScreenPorts(systems, recording);
    // The recording screens have no cardMaker yet, so CreateCard has to hand back an empty handle
    // and not raise.
    EXPECT_FALSE(role->CreateCard({1.0f, 2.0f, 0.0f}, true)) << "no bench screen";
    // Holds on to the nodes, so that IsDestroyed can still be asked after the role has destroyed
    // its card.
    std::vector<engine::Node::Ptr> cards;
    recording->cardMaker = [&cards](RoleEntity&, engine::Vector3) {
        cards.push_back(engine::Node::Create("Role_Card"));
        return cards.back()->Handle();
    };
    engine::NodeHandle first = role->CreateCard({1.0f, 2.0f, 0.0f}, true);
    ASSERT_TRUE(first);
    // A role has one card at a time: making the second destroys the first, and GetCardObject moves
    // on to the new one.
    engine::NodeHandle second = role->CreateCard({1.0f, 2.0f, 0.0f}, false);
    EXPECT_TRUE(cards[0]->IsDestroyed());
    EXPECT_EQ(role->GetCardObject(), second);
    role->SetCamp(Camp::Player);
    role->Spawn(world, {}, engine::Quaternion::Identity());
    EXPECT_TRUE(cards[1]->IsDestroyed()) << "the view replaces the card";
}

}  // namespace
}  // namespace quillfen::test
