// A role's view as the battle root makes it: the pooled base view and the row's
// model, hung and scaled as the role entity's view creation says, the drag
// handler bound, the model's relay and animator reached through the view, and
// both parts back in their pools on release.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/board/RoleHandler.h"
#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/AnimCaller.h"
#include "battle/world/LogicGameObject.h"
#include "battle/world/PooledRoleView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "support/FxFakes.h"
#include "support/LogCapture.h"
#include "support/RoleFixture.h"

namespace quillfen {
namespace {

const std::string kBase(IRoleViewSource::BaseViewPath);
const std::string kModel = "Model/Tall";  // the model cell of the row "Tall"

class PooledRoleViewTest : public test::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        test::RoleRowBuilder row;
        row.id = "Tall";
        row.modelScale = 1.5f;
        AddRoleRow(row);
        engine::Node* base = loader->Add(kBase);
        base->AddComponent<LogicGameObject>();
        base->AddComponent<SCollisionComponent>()->Size = VInt3(400, 400, 400);
        base->AddComponent<RoleHandler>();
        registry->SetRoleViewMaker([this](RoleEntity& role, BattlePoolRegistry& pools) {
            return PooledRoleView::Make(role, pools, unitParent.get());
        });
    }
    // The model template: an animator on the shared controller, the relay and one effect point.
    void AddModel() {
        engine::Node* model = loader->Add(kModel);
        model->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Parse(
            R"({"defaultState": "Ground", "states": [{"name": "Ground", "length": 1, "loop": true},
                {"name": "Attack", "length": 0.6}]})",
            "test controller"));
        model->AddComponent<AnimCaller>()->EffectPoints.push_back(model->CreateChild("EffectPoint0")->Handle());
    }

    std::shared_ptr<test::FakeObjectPool> pool = std::make_shared<test::FakeObjectPool>();
    std::shared_ptr<test::FakeAssetLoader> loader = std::make_shared<test::FakeAssetLoader>();
    std::shared_ptr<BattlePoolRegistry> registry = std::make_shared<BattlePoolRegistry>(pool, loader);
    engine::Node::Ptr unitParent = engine::Node::Create("UnitParent");
};

TEST_F(PooledRoleViewTest, TheBaseAndTheModelComeFromTheirPoolsHungAndScaledAsTheRowSays) {
    AddModel();
    const std::shared_ptr<RoleEntity> role = MakeRole("Tall");
    std::unique_ptr<IRoleView> view = registry->CreateRoleView(*role);
    ASSERT_NE(view, nullptr);
    engine::Node* base = view->GetNode().Get();
    ASSERT_NE(base, nullptr);
    engine::Node* model = static_cast<PooledRoleView&>(*view).GetModel().Get();
    ASSERT_NE(model, nullptr);

    EXPECT_EQ(base->Parent(), unitParent.get());
    EXPECT_TRUE(base->ActiveInHierarchy());
    EXPECT_EQ(model->Parent(), base);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_EQ(model->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(model->LocalScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(&view->GetTransform(), &base->GetComponent<LogicGameObject>()->transform());
    EXPECT_EQ(base->GetComponent<RoleHandler>()->CurRole(), role);
    // The body is the base view's described sphere.
    auto sphere = std::dynamic_pointer_cast<VCollisionSphere>(view->CreateShape());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->Radius(), 400);
    // The effect points and the animator are the copy's own, not the template's.
    ASSERT_NE(view->GetEffectPoints(), nullptr);
    ASSERT_EQ(view->GetEffectPoints()->size(), 1u);
    EXPECT_EQ((*view->GetEffectPoints())[0].Get()->Parent(), model);
    ASSERT_NE(view->GetAnimator(), nullptr);
    EXPECT_EQ(&view->GetAnimator()->GetNode(), model);
    view->CrossFade("Attack", 0.0f);
    view->GetAnimator()->Advance(0.01f);
    EXPECT_TRUE(view->GetAnimator()->CurrentStateInfo().IsName("Attack"));

    // Bound, the relay knows the role and hands every event to the handler; unbound, neither.
    std::string heard;
    struct Listener {
        std::string* heard;
        void On(const std::string& name) { *heard = name; }
    } listener{&heard};
    ASSERT_TRUE(view->SetAnimEventHandler(AnimEventHandler(&listener, &Listener::On)));
    auto* relay = model->GetComponent<AnimCaller>();
    EXPECT_EQ(relay->GetRole(), role);
    relay->AnimCall("Cheer");
    EXPECT_EQ(heard, "Cheer");
    view->SetAnimEventHandler({});
    EXPECT_EQ(relay->GetRole(), nullptr);

    // Both go back, base first; the drag handler lets go of the role.
    view->Release();
    EXPECT_EQ(pool->Queued(kBase), 1u);
    EXPECT_EQ(pool->Queued(kModel), 1u);
    EXPECT_EQ(base->GetComponent<RoleHandler>()->CurRole(), nullptr);
    // The next view takes the same two objects again.
    std::unique_ptr<IRoleView> again = registry->CreateRoleView(*role);
    EXPECT_EQ(again->GetNode().Get(), base);
    EXPECT_EQ(pool->copiesMade, 2);
}

TEST_F(PooledRoleViewTest, AnimatorFloatsReachTheirParameterEveryTimeAndAfterANewController) {
    AddModel();
    const std::shared_ptr<RoleEntity> role = MakeRole("Tall");
    std::unique_ptr<IRoleView> view = registry->CreateRoleView(*role);
    ASSERT_NE(view, nullptr);
    engine::Animator* animator = view->GetAnimator();
    ASSERT_NE(animator, nullptr);
    animator->SetController(engine::AnimatorController::Parse(
        R"({"defaultState": "Ground", "parameters": {"Speed": 0, "AttackSpeed": 1},
            "states": [{"name": "Ground", "length": 1, "loop": true}]})",
        "speeds controller"));
    view->SetAnimatorFloat("Speed", 2.0f);
    view->SetAnimatorFloat("Speed", 3.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 3.0f);
    view->SetAnimatorFloat("AttackSpeed", 1.5f);
    view->SetAnimatorFloat("Speed", 4.0f);
    EXPECT_EQ(animator->GetFloat("AttackSpeed"), 1.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 4.0f);
    // The controller set again makes its parameters again: a write reaches the new ones.
    animator->SetController(animator->Controller());
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    view->SetAnimatorFloat("Speed", 5.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 5.0f);
}

TEST_F(PooledRoleViewTest, AMissingModelLeavesAViewWithoutAnimationAndAMissingBaseNoView) {
    test::LogCapture logs;
    const std::shared_ptr<RoleEntity> role = MakeRole("Tall");
    std::unique_ptr<IRoleView> view = registry->CreateRoleView(*role);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "No model \"Model/Tall\""));
    EXPECT_NE(view->CreateShape(), nullptr);
    EXPECT_EQ(view->GetAnimator(), nullptr);
    EXPECT_EQ(view->GetEffectPoints(), nullptr);
    EXPECT_FALSE(view->SetAnimEventHandler({}));
    view->CrossFade("Attack", 0.15f);  // nothing to play, nothing breaks
    view->Release();

    loader->prefabs.erase(kBase);
    auto fresh = std::make_shared<BattlePoolRegistry>(pool, loader);
    EXPECT_EQ(PooledRoleView::Make(*role, *fresh, unitParent.get()), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "No base view"));
    // Without a maker the registry makes no view, and says so.
    EXPECT_EQ(BattlePoolRegistry(pool, loader).CreateRoleView(*role), nullptr);
}

}  // namespace
}  // namespace quillfen
