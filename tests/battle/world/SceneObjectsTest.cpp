/*
 * Checks the small components that sit on scene nodes and pass animation events on as role
 * telegrams, handler calls or effects. Telegrams reach a recording global role state and handler
 * calls reach the fixture, and both append to one list, so their relative order can be compared.
 * That list outlives a single test and is emptied in SetUp.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/role/RoleStates.h"
#include "battle/world/AnimCaller.h"
#include "battle/world/LogicGameObject.h"
#include "battle/world/RoleTrigger.h"
#include "battle/world/Unit_Prefab.h"
#include "core/EventIds.h"
#include "core/SingletonState.h"
#include "support/RoleFixture.h"

namespace quillfen {
namespace {

// A function-local static gives the singleton state and the fixture the same list, though neither
// holds a pointer to the other.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A global role state that records the telegrams its role receives.
class RecordingState : public SingletonState<RoleEntity, RecordingState> {
public:
    // Notes whether sender and receiver are the same, which shows that the role is sending to
    // itself.
    bool OnMessage(RoleEntity& /*role*/, const Telegram& t) override {
        Calls().push_back("telegram " + std::to_string(t.message) + (t.sender == t.receiver ? " to itself" : ""));
        return true;
    }
};

class SceneObjects : public test::RoleFixture {
public:
    void OnEvent(const std::string& name) { Calls().push_back("handler " + name); }

protected:
    void SetUp() override {
        RoleFixture::SetUp();
        Calls().clear();
        // Installed before a test spawns its role, so telegrams are recorded from the start.
        test::ScopedRoleStates::Set(&RecordingState::Instance(), nullptr, nullptr, nullptr);
    }
    std::vector<std::string>& calls = Calls();
};

// AttackPoint sends telegram 10003 and ActionDone 10004, each ahead of the handler, so the role
// has reacted by the time the handler runs. Other names, like Footstep, reach the handler alone.
TEST_F(SceneObjects, AnimCallSendsTheTwoTelegramsBeforeTheHandlerAndOnlyThose) {
    const auto role = SpawnRole(Camp::Player);
    auto node = engine::Node::Create("Model");
    auto* caller = node->AddComponent<AnimCaller>();
    caller->Setup(role);
    caller->StrDelegate = AnimEventHandler(this, &SceneObjects::OnEvent);
    caller->AnimCall("AttackPoint");
    caller->AnimCall("ActionDone");
    caller->AnimCall("Footstep");
    EXPECT_EQ(calls, (std::vector<std::string>{"telegram 10003 to itself", "handler AttackPoint",
                                               "telegram 10004 to itself", "handler ActionDone", "handler Footstep"}));
    // Without a handler the telegrams still go out.
    calls.clear();
    caller->StrDelegate = {};
    caller->AnimCall("AttackPoint");
    EXPECT_EQ(calls, (std::vector<std::string>{"telegram 10003 to itself"}));
}

TEST_F(SceneObjects, EffectPointStartsTheEffectAtItsNodeAndLetsItFollow) {
    auto model = engine::Node::Create("Model");
    engine::Node* hand = model->CreateChild("Hand");
    hand->SetPosition({1, 2, 3});
    auto* caller = model->AddComponent<AnimCaller>();
    caller->EffectPairs.push_back({hand->Handle(), "Prefab/VFX/Spark"});
    engine::AnimationEvent event;
    event.name = "EffectPoint";
    // The integer parameter is the index into EffectPairs, and 0 picks the only pair.
    event.intParameter = 0;
    EXPECT_TRUE(caller->OnAnimationEvent(event));
    ASSERT_EQ(effects->spawned.size(), 1u);
    EXPECT_EQ(effects->spawned[0]->path, "Prefab/VFX/Spark");
    EXPECT_EQ(effects->spawned[0]->at, hand) << "spawned at the pair's object";
    EXPECT_FLOAT_EQ(effects->spawned[0]->position.y, 2.0f);
    EXPECT_EQ(effects->spawned[0]->follow.Get(), hand);
    logs.Clear();
    // Index 4 is past the single pair: an error is logged and nothing is spawned.
    caller->EffectPoint(4);
    EXPECT_EQ(effects->spawned.size(), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Effect point 4"));
}

TEST_F(SceneObjects, LogicGameObjectKeepsItsTransformAcrossReuse) {
    auto view = engine::Node::Create("View");
    auto* logic = view->AddComponent<LogicGameObject>();
    // Held by address, because other objects may keep pointing at the transform while the view is
    // switched off and on. Neither reactivation nor a second Awake may replace it.
    LogicTransformLerp* first = &logic->transform();
    logic->SetActive(false);
    logic->SetActive(true);
    logic->Awake();
    EXPECT_EQ(&logic->transform(), first);
    EXPECT_EQ(first->GetLogicGameObject().Get(), view.get());
    EXPECT_EQ(&logic->transformSrc(), view.get());
    EXPECT_EQ(&logic->gameObjectSrc(), view.get());
}

TEST_F(SceneObjects, PassThroughsCallOnlyWhatIsSet) {
    auto model = engine::Node::Create("Unit");
    auto* unit = model->AddComponent<Unit_Prefab>();
    unit->OnAnimCall("Nothing");  // no callback: nothing happens
    unit->AnimCall = AnimEventHandler(this, &SceneObjects::OnEvent);
    engine::AnimationEvent event;
    // The event's name selects the component's method, and its string parameter becomes the
    // argument the handler receives.
    event.name = "OnAnimCall";
    event.stringParameter = "Hit";
    EXPECT_TRUE(unit->OnAnimationEvent(event));
    EXPECT_EQ(calls, (std::vector<std::string>{"handler Hit"}));
    // No nodes were assigned to the unit, so an index without an entry gives null instead of
    // failing.
    EXPECT_EQ(unit->GetNode(3), nullptr);

    auto* trigger = model->AddComponent<RoleTrigger>();
    EXPECT_EQ(trigger->TriggerType, UnitTriggerKind::role);
    // Nothing is asserted afterwards: returning normally with no callback set is the check.
    trigger->OnTriggerEnter(*unit);  // no callback set
}

}  // namespace
}  // namespace quillfen
