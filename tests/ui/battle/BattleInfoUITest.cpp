// The battle info layer with its shipped widget templates: pooled life bars
// and pop-up texts over real roles, the bars' marks, stars, Power and cooldown,
// and how widgets go back to their pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "assets/ObjectPool.h"
#include "battle/role/HudItemKind.h"
#include "battle/role/PropertyId.h"
#include "battle/role/RoleProperties.h"
#include "core/EventCenter.h"
#include "core/FrameClock.h"
#include "core/Localization.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/battle/BattleHudFixture.h"
#include "ui/battle/BattleInfoUI.h"
#include "ui/battle/widgets/BattleInfoBase.h"
#include "ui/battle/widgets/LifeBarInfo.h"
#include "ui/battle/widgets/PopInfo.h"
#include "ui/widgets/WorldToCanvas.h"

namespace quillfen::test {
namespace {

class BattleInfoUITest : public BattleHudFixture {
protected:
    BattleInfoUI* OpenLayer() {
        auto* layer = dynamic_cast<BattleInfoUI*>(ui.Ui().Open(BattleInfoUI::ClassName));
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    static LogicTransformLerp* TransformOf(const std::shared_ptr<RoleEntity>& role) {
        return role->GetLogicGameObject() ? &role->GetLogicGameObject()->GetTransform() : nullptr;
    }
    void Show(HudItemKind kind, const std::shared_ptr<RoleEntity>& role, HudPayload data) {
        EventCenter::Instance().Publish(BattleInfoUI::ShowInfoKey, kind, TransformOf(role), std::move(data));
    }
    LifeBarInfo* ShowBar(const std::shared_ptr<RoleEntity>& role, BattleInfoUI& layer) {
        Show(HudItemKind::PlayerLifeBar, role, role);
        return layer.ActiveInfos().empty() ? nullptr : dynamic_cast<LifeBarInfo*>(layer.ActiveInfos().back().Get());
    }
    std::shared_ptr<RoleEntity> RoleWithHealth(float maxHealth) {
        std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Player, {1, 0, 1}, "Pup_1");
        role->GetProperties().GetValues()[PropertyId::Health] = maxHealth;
        role->GetProperties().GetCurrentValues()[PropertyId::Health] = maxHealth;
        return role;
    }
    // A camera looking at the roles across the board, 108 pixels a unit, and the layer laid out over the
    // window: where roles stand on the screen decides where their numbers go.
    void LookAtTheRoles() {
        engine::Scene* scene = ui.Engine().Scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
        engine::Node* eye = scene->CreateRoot("Camera");
        eye->SetTag(std::string(engine::Camera::kMainCameraTag));
        eye->SetLocalPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        engine::Canvas::UpdateCanvases();
    }
    static std::size_t Waiting(int kind) { return ObjectPool::Instance().WaitingCount(BattleInfoPath(kind)); }
    void Frame(float seconds = 0.034f) {
        clock.Frame(seconds);
        ui.Engine().AdvanceFrames(1);
    }
};

TEST_F(BattleInfoUITest, WidgetsComeFromThePoolsAndGoBackWhenRemoved) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(Waiting(kind), 5u) << kind;
    EXPECT_EQ(BattleInfoUI::GetInfoPath(HudItemKind::MaxCount), "");
    EXPECT_EQ(BattleInfoUI::GetInfoPath(-1), "");
    EXPECT_EQ(BattleInfoUI::GetInfoPath(HudItemKind::Heal), "Prefab/UI/Info_Heal");

    // Six pop-ups of one kind: the sixth is a new copy.
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Player, {}, "Pup_1");
    for (int i = 0; i < 6; ++i) Show(HudItemKind::Damage, role, std::string("-" + std::to_string(i)));
    Show(HudItemKind::MaxCount, role, std::string("ignored"));
    ASSERT_EQ(layer->ActiveInfos().size(), 6u);
    EXPECT_EQ(Waiting(static_cast<int>(HudItemKind::Damage)), 0u);
    auto* first = dynamic_cast<PopInfo*>(layer->ActiveInfos()[0].Get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->infoTxt->GetText(), "-0");
    EXPECT_EQ(first->GetNode().Parent(), layer->Frame());

    // They live two seconds, then all six wait in the pool.
    for (int i = 0; i < 5; ++i) Frame(0.5f);
    EXPECT_TRUE(layer->ActiveInfos().empty());
    EXPECT_EQ(Waiting(static_cast<int>(HudItemKind::Damage)), 6u);

    // Closing destroys the pools; opening again makes them anew.
    ui.Ui().Close(BattleInfoUI::ClassName);
    EXPECT_FALSE(ObjectPool::Instance().HasPool(BattleInfoPath(0)));
    ui.Engine().AdvanceSeconds(0.3);
    ASSERT_NE(OpenLayer(), nullptr);
    EXPECT_EQ(Waiting(static_cast<int>(HudItemKind::Damage)), 5u);
}

// In Chinese every pop-up number and word draws in the Chinese font as the pool hands it out: the toolkit resolves
// the language's font, so nothing re-fonts a pop-up as it is shown (its text keeps the template's font name).
TEST_F(BattleInfoUITest, APopUpInChineseDrawsInTheChineseFontWithoutBeingReFonted) {
    const Localization chinese("ChineseSimplified");
    const std::unique_ptr<UIManager> game = ui.ManagerIn(chinese);
    auto* layer = dynamic_cast<BattleInfoUI*>(game->Open(BattleInfoUI::ClassName));
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Player, {}, "Pup_1");
    Show(HudItemKind::Miss, role, std::string("闪避"));
    Show(HudItemKind::Damage, role, std::string("-12"));
    ASSERT_EQ(layer->ActiveInfos().size(), 2u);
    for (const auto& shown : layer->ActiveInfos()) {
        auto* pop = dynamic_cast<PopInfo*>(shown.Get());
        ASSERT_TRUE(pop && pop->infoTxt.Get());
        const engine::Text& text = *pop->infoTxt.Get();
        SCOPED_TRACE(text.GetText());
        EXPECT_EQ(text.Font(), "Fonts/font_eu") << "the template's font, not re-fonted";
        engine::DrawItem item;
        text.FillDrawItem(item);
        EXPECT_EQ(item.font, "Fonts/font_cn");
    }
    game->CloseAll();
}

TEST_F(BattleInfoUITest, APopUpLivesTwoSecondsOfFrameTimeAndStandsOverItsRole) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Player, {}, "Pup_1");
    Show(HudItemKind::Heal, role, std::string("+12"));
    auto* pop = dynamic_cast<PopInfo*>(layer->ActiveInfos().at(0).Get());
    ASSERT_NE(pop, nullptr);
    const engine::Vector2 point =
        WorldToCanvas::WorldToCanvasPoint(*layer->infoParent.Get(), role->GetLogicGameObject()->GetNode()->Position());
    const engine::Vector3 start = pop->GetNode().LocalPosition();
    EXPECT_LE(std::abs(start.x - point.x), 10.0f);
    EXPECT_GE(start.y - point.y, 40.0f);
    EXPECT_LE(start.y - point.y, 60.0f);
    // Frames of 0.5 s: 1.5, 1.0 and 0.5 left, removed at the fourth.
    for (float left : {1.5f, 1.0f, 0.5f}) {
        clock.Frame(0.5f);
        layer->UpdateInfos();
        EXPECT_FLOAT_EQ(pop->TimeLeft(), left);
        EXPECT_FALSE(pop->IsRemoved());
        EXPECT_FLOAT_EQ(pop->GetNode().LocalPosition().x, point.x);
        EXPECT_FLOAT_EQ(pop->GetNode().LocalPosition().y, point.y + 50.0f);
    }
    clock.Frame(0.5f);
    layer->UpdateInfos();
    EXPECT_TRUE(pop->IsRemoved());
    // A pop-up whose followed object went before its first update goes at that update.
    engine::Node::Ptr gone = engine::Node::Create("Gone");
    pop->Setup(layer->infoParent.Get(), gone.get(), std::string("Miss"));
    EXPECT_EQ(pop->infoTxt->GetText(), "Miss");
    gone.reset();
    pop->OnUpdate();
    EXPECT_TRUE(pop->IsRemoved());
}

TEST_F(BattleInfoUITest, PopUpsOverOneRoleStandInRowsSoTheyNeverOverlap) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Player, {}, "Pup_1");
    std::shared_ptr<RoleEntity> other = SpawnRole(Camp::Player, {3, 0, 3}, "Pup_1");
    ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
    const auto popAt = [&](std::size_t i) { return dynamic_cast<PopInfo*>(layer->ActiveInfos().at(i).Get()); };
    Show(HudItemKind::Damage, role, std::string("-12"));
    Show(HudItemKind::Heal, role, std::string("+7"));
    Show(HudItemKind::Critical, role, std::string("-40"));
    Show(HudItemKind::Damage, other, std::string("-3"));
    ASSERT_EQ(layer->ActiveInfos().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) ASSERT_NE(popAt(i), nullptr) << i;
    EXPECT_EQ(popAt(0)->Row(), 0);
    EXPECT_EQ(popAt(1)->Row(), 1);
    EXPECT_EQ(popAt(2)->Row(), 2);
    EXPECT_EQ(popAt(3)->Row(), 0) << "another role's pop-ups have rows of their own";

    // The pop-ups keep their place over the role; their texts spread sideways, in every kind's template: the
    // first over the role, the next two half a row up at its left and right, none on another's words.
    Frame();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(&popAt(i)->infoTxt->GetNode(), &popAt(i)->GetNode()) << i;
        EXPECT_GT(popAt(i)->RowHeight(), 0.0f) << i;
        EXPECT_FLOAT_EQ(popAt(i)->GetNode().LocalPosition().y, popAt(0)->GetNode().LocalPosition().y) << i;
        const engine::Vector2 at = engine::RectTransform::Of(&popAt(i)->infoTxt->GetNode())->AnchoredPosition();
        EXPECT_FLOAT_EQ(at.x, popAt(i)->RowOffset(popAt(i)->Row()).x) << i;
        EXPECT_FLOAT_EQ(at.y, popAt(i)->RowOffset(popAt(i)->Row()).y) << i;
        EXPECT_LE(at.y, 0.5f * popAt(i)->RowHeight() + 0.01f) << i << ": three numbers rise half a row at most";
    }
    EXPECT_LT(popAt(1)->RowOffset(1).x, 0.0f);
    EXPECT_GT(popAt(2)->RowOffset(2).x, 0.0f);
    for (std::size_t a = 0; a < 3; ++a) {
        for (std::size_t b = a + 1; b < 3; ++b) {
            const engine::Rect both =
                engine::Rect::Intersect(popAt(a)->TextBox(popAt(a)->Row()), popAt(b)->TextBox(popAt(b)->Row()));
            EXPECT_FALSE(both.width > 0.5f && both.height > 0.5f) << a << " and " << b << " overlap";
        }
    }

    // A freed row is taken again first; a reused pop-up starts in row 0.
    popAt(0)->Remove();
    layer->UpdateInfos();
    Show(HudItemKind::Miss, role, std::string("Miss"));
    EXPECT_EQ(popAt(layer->ActiveInfos().size() - 1)->Row(), 0);
    Show(HudItemKind::Damage, role, std::string("-1"));
    EXPECT_EQ(popAt(layer->ActiveInfos().size() - 1)->Row(), 3);
    // Every row taken: the oldest number over the role goes and the newest takes its row.
    PopInfo* heal = nullptr;
    for (std::size_t i = 0; i < layer->ActiveInfos().size(); ++i) {
        if (popAt(i)->infoTxt->GetText() == "+7") heal = popAt(i);
    }
    ASSERT_NE(heal, nullptr);
    Show(HudItemKind::Damage, role, std::string("-2"));
    EXPECT_TRUE(heal->IsRemoved());
    EXPECT_EQ(popAt(layer->ActiveInfos().size() - 1)->Row(), 1);
    EXPECT_LT(popAt(layer->ActiveInfos().size() - 1)->Row(), BattleInfoUI::MaxPopRows);
}

TEST_F(BattleInfoUITest, NumbersOverTwoRolesStandingCloseNeverLieOnOneAnother) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> left = SpawnRole(Camp::Player, {0, 0, 0}, "Pup_1");
    std::shared_ptr<RoleEntity> right = SpawnRole(Camp::Player, {0.2f, 0, 0}, "Pup_1");
    ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
    const char* texts[] = {"-1234", "+567"};
    for (const char* text : texts) {
        Show(HudItemKind::Damage, left, std::string(text));
        Show(HudItemKind::Heal, right, std::string(text));
    }
    Frame();
    std::vector<std::pair<PopInfo*, engine::Rect>> shown;
    for (const auto& ref : layer->ActiveInfos()) {
        auto* pop = dynamic_cast<PopInfo*>(ref.Get());
        if (pop && !pop->IsRemoved()) shown.emplace_back(pop, pop->TextBox(pop->Row()));
    }
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const engine::Rect both = engine::Rect::Intersect(shown[a].second, shown[b].second);
            EXPECT_FALSE(both.width > 0.5f && both.height > 0.5f)
                << shown[a].first->infoTxt->GetText() << " (row " << shown[a].first->Row() << ") and "
                << shown[b].first->infoTxt->GetText() << " (row " << shown[b].first->Row() << ")";
        }
    }
}

// The place a new number takes, worked out as the layer chose it before it kept the points over the roles:
// every other number's box projected afresh from its role (PopInfo::TextBox). `live` holds the numbers shown
// before it, in the layer's order; `gives` is the number that gives its place up, if any.
struct OldChoice {
    int row = 0;
    const PopInfo* gives = nullptr;
};
OldChoice ChooseTheOldWay(const std::vector<PopInfo*>& live, const PopInfo& pop) {
    const engine::Node* target = pop.Target();
    std::vector<int> taken;
    std::vector<engine::Rect> near;
    const PopInfo* oldest = nullptr;
    for (const PopInfo* other : live) {
        if (!target || other->Target() != target) {
            near.push_back(other->TextBox(other->Row()));
            continue;
        }
        taken.push_back(other->Row());
        if (other->Row() < BattleInfoUI::MaxPopRows && (!oldest || other->TimeLeft() < oldest->TimeLeft()))
            oldest = other;
    }
    const auto isTaken = [&](int row) { return std::find(taken.begin(), taken.end(), row) != taken.end(); };
    for (int row = 0; row < BattleInfoUI::MaxPopRows; ++row) {
        if (isTaken(row)) continue;
        const engine::Rect box = pop.TextBox(row);
        const bool clear = std::none_of(near.begin(), near.end(), [&](const engine::Rect& other) {
            const engine::Rect both = engine::Rect::Intersect(box, other);
            return both.width > 0.5f && both.height > 0.5f;
        });
        if (clear) return {row, nullptr};
    }
    int row = 0;
    while (isTaken(row)) ++row;
    if (row < BattleInfoUI::MaxPopRows || !oldest) return {std::min(row, BattleInfoUI::MaxPopRows - 1), nullptr};
    return {oldest->Row(), oldest};
}

// One step of a script: a number over a role, frames going by (numbers fade and go), a role or the camera
// moving, the camera zooming, the newest number's text rectangle given another size (x by y).
struct PopStep {
    enum Kind { Show, Pass, MoveRole, MoveCamera, Zoom, Resize } kind;
    int role = 0;
    float x = 0.0f;
    float y = 0.0f;
    const char* text = "-12";
};

struct PopScript {
    const char* name;
    std::vector<engine::Vector3> roles;
    std::vector<PopStep> steps;
};

std::vector<PopScript> PopScripts() {
    using S = PopStep;
    std::vector<PopScript> scripts = {
        {"one role, its places filled and the oldest giving way",
         {{0, 0, 0}},
         {{S::Show, 0, 0, 0, "-12"}, {S::Show, 0, 0, 0, "+7"}, {S::Show, 0, 0, 0, "-1234"}, {S::Show, 0, 0, 0, "Miss"},
          {S::Pass, 0, 0.3f}, {S::Show, 0, 0, 0, "-5"}, {S::Show, 0, 0, 0, "-6"}, {S::Show, 0, 0, 0, "-77"}}},
        {"two roles standing close",
         {{0, 0, 0}, {0.2f, 0, 0}},
         {{S::Show, 0, 0, 0, "-1234"}, {S::Show, 1, 0, 0, "+567"}, {S::Show, 0, 0, 0, "-1234"},
          {S::Show, 1, 0, 0, "+567"}, {S::Show, 1, 0, 0, "-9"}, {S::Show, 0, 0, 0, "Miss"}, {S::Show, 1, 0, 0, "-88"},
          {S::Show, 0, 0, 0, "-3"}, {S::Show, 1, 0, 0, "-4"}}},
        {"numbers fading between others",
         {{0, 0, 0}, {0.3f, 0.1f, 0}, {-0.3f, 0, 0}},
         {{S::Show, 0, 0, 0, "-10"}, {S::Show, 1, 0, 0, "-20"}, {S::Pass, 0, 1.0f}, {S::Show, 2, 0, 0, "+30"},
          {S::Show, 0, 0, 0, "-40"}, {S::Pass, 0, 1.2f}, {S::Show, 1, 0, 0, "-50"}, {S::Show, 0, 0, 0, "-60"},
          {S::Pass, 0, 2.1f}, {S::Show, 2, 0, 0, "Miss"}, {S::Show, 2, 0, 0, "-70"}}},
        {"roles and the camera moving between numbers",
         {{0, 0, 0}, {2, 0, 0}, {-1, 1, 0}},
         {{S::Show, 0, 0, 0, "-1234"}, {S::Show, 1, 0, 0, "-1234"}, {S::Show, 2, 0, 0, "+5"},
          {S::MoveRole, 1, 0.1f, 0}, {S::Show, 0, 0, 0, "-66"}, {S::Show, 1, 0, 0, "-66"},
          {S::MoveCamera, 0, 0.05f, 0}, {S::Show, 1, 0, 0, "-7"}, {S::Zoom, 0, 4.0f}, {S::Show, 0, 0, 0, "-8"},
          {S::MoveRole, 2, 0.05f, 0.0f}, {S::Show, 2, 0, 0, "-9"}, {S::Show, 1, 0, 0, "-10"}}},
        // Roles a little more than a number's width apart: the places beside one come near, meet or just miss
        // the neighbour's, and text rectangles made wider, narrower than their words, and taller.
        {"roles at the edge of meeting, text rectangles changing",
         {{0, 0, 0}, {1.0f, 0, 0}, {1.45f, 0, 0}, {2.3f, 0.2f, 0}},
         {{S::Show, 1, 0, 0, "-12"}, {S::Show, 0, 0, 0, "-12"}, {S::Show, 0, 0, 0, "-1234"}, {S::Show, 0, 0, 0, "-5"},
          {S::Show, 2, 0, 0, "+77"}, {S::Show, 2, 0, 0, "-8"}, {S::Resize, 0, 400, 48}, {S::Show, 1, 0, 0, "-99"},
          {S::Show, 3, 0, 0, "-123456"}, {S::Resize, 0, 20, 48}, {S::Show, 2, 0, 0, "-3"}, {S::Show, 1, 0, 0, "Miss"},
          {S::Pass, 0, 0.5f}, {S::Show, 3, 0, 0, "-4"}, {S::Resize, 0, 200, 120}, {S::Show, 2, 0, 0, "-1"},
          {S::Show, 3, 0, 0, "-22"}, {S::Show, 1, 0, 0, "-333"}, {S::MoveRole, 2, -0.2f, 0}, {S::Show, 0, 0, 0, "-7"},
          {S::Show, 2, 0, 0, "-6"}}},
        // A number beside its role whose text rectangle is made narrower than its words stands in the way of
        // the place beside a neighbour's first number: the neighbour's next number goes on its far side.
        {"a narrowed number beside its role in the neighbour's way",
         {{0, 0, 0}, {1.6f, 0, 0}},
         {{S::Show, 1, 0, 0, "-12"}, {S::Show, 0, 0, 0, "-12"}, {S::Show, 0, 0, 0, "-12"}, {S::Show, 0, 0, 0, "-12"},
          {S::Resize, 0, 20, 48}, {S::Show, 1, 0, 0, "-12"}}},
    };
    // A crowd hit fast: five roles close together, numbers, frames and steps in a fixed pseudo-random order.
    PopScript crowd{"a crowd hit fast", {{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0.1f, 0}, {0.1f, 0.3f, 0}, {0.4f, 0.35f, 0}}, {}};
    const char* texts[] = {"-1", "-23", "-456", "+7890", "Miss", "-12345"};
    std::uint32_t seed = 12345u;
    const auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < 120; ++i) {
        const std::uint32_t pick = next(10);
        const int role = static_cast<int>(next(5));
        if (pick < 7) {
            crowd.steps.push_back({S::Show, role, 0, 0, texts[next(6)]});
        } else if (pick == 7) {
            crowd.steps.push_back({S::Pass, 0, 0.1f + 0.1f * static_cast<float>(next(6))});
        } else if (pick == 8) {
            crowd.steps.push_back({S::MoveRole, role, 0.05f * (static_cast<float>(next(5)) - 2.0f), 0.03f});
        } else {
            crowd.steps.push_back({S::MoveCamera, 0, 0.02f * (static_cast<float>(next(3)) - 1.0f), 0});
        }
    }
    scripts.push_back(std::move(crowd));
    return scripts;
}

// A new number takes the place the layer chose before it kept the points over the roles, and gives the same
// number's place up when its role's places are full, whatever moved or faded since the last one; with nothing
// moved since, it projects at most its own role's point.
class BattleInfoUIPopPlaceTest : public BattleInfoUITest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BattleInfoUIPopPlaceTest, ANumbersPlaceIsTheOneEveryNumberProjectedAfreshGives) {
    {
        const PopScript script = PopScripts().at(GetParam());
        SCOPED_TRACE(script.name);
        BattleInfoUI* layer = OpenLayer();
        ASSERT_NE(layer, nullptr);
        std::vector<std::shared_ptr<RoleEntity>> roles;
        for (const engine::Vector3& at : script.roles) roles.push_back(SpawnRole(Camp::Player, at, "Pup_1"));
        ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        bool moved = true;
        int shown = 0;
        int sideways = 0;
        int givenUp = 0;
        for (std::size_t s = 0; s < script.steps.size(); ++s) {
            const PopStep& step = script.steps[s];
            SCOPED_TRACE("step " + std::to_string(s));
            switch (step.kind) {
                case PopStep::Show: {
                    std::vector<PopInfo*> live;
                    for (const auto& ref : layer->ActiveInfos()) {
                        auto* pop = dynamic_cast<PopInfo*>(ref.Get());
                        if (pop && !pop->IsRemoved()) live.push_back(pop);
                    }
                    const std::uint64_t projectedBefore = layer->PopPointsProjected();
                    Show(HudItemKind::Damage, roles[static_cast<std::size_t>(step.role)], std::string(step.text));
                    auto* pop = dynamic_cast<PopInfo*>(layer->ActiveInfos().back().Get());
                    ASSERT_NE(pop, nullptr);
                    // The number that gave its place up is live in the old way's count: it went with this one.
                    const PopInfo* gone = nullptr;
                    for (const PopInfo* other : live) {
                        if (other->IsRemoved()) gone = other;
                    }
                    const OldChoice old = ChooseTheOldWay(live, *pop);
                    EXPECT_EQ(pop->Row(), old.row) << step.text << " over role " << step.role;
                    EXPECT_EQ(gone, old.gives) << step.text << " over role " << step.role;
                    if (!moved) {
                        EXPECT_LE(layer->PopPointsProjected() - projectedBefore, 1u) << "only its own role was new";
                    }
                    moved = false;
                    ++shown;
                    if (pop->Row() > 0) ++sideways;
                    if (gone) ++givenUp;
                    break;
                }
                case PopStep::Pass:
                    clock.Frame(step.x);
                    layer->UpdateInfos();
                    break;
                case PopStep::MoveRole: {
                    engine::NodeHandle node = roles[static_cast<std::size_t>(step.role)]->GetLogicGameObject()->GetNode();
                    node->SetPosition(node->Position() + engine::Vector3{step.x, step.y, 0});
                    moved = true;
                    break;
                }
                case PopStep::MoveCamera:
                    camera->GetNode().SetLocalPosition(camera->GetNode().LocalPosition() +
                                                       engine::Vector3{step.x, step.y, 0});
                    moved = true;
                    break;
                case PopStep::Zoom:
                    camera->SetOrthographicSize(step.x);
                    moved = true;
                    break;
                case PopStep::Resize: {
                    auto* newest = dynamic_cast<PopInfo*>(layer->ActiveInfos().back().Get());
                    ASSERT_NE(newest, nullptr);
                    ASSERT_NE(newest->infoTxt.Get(), nullptr);
                    engine::RectTransform::Of(&newest->infoTxt->GetNode())->SetSizeDelta({step.x, step.y});
                    break;
                }
            }
        }
        EXPECT_GT(shown, 0);
        EXPECT_GT(sideways, 0) << "no number took another place than the first";
        if (std::string_view(script.name).find("giving way") != std::string_view::npos) {
            EXPECT_GT(givenUp, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BattleInfoUIPopPlaceTest, ::testing::Range<std::size_t>(0, PopScripts().size()));

// The kept points are WorldToCanvasPoint's bit for bit after every kind of change the projection reads, and
// nothing is projected again when nothing moved.
// A frame's pass hands its widgets the layer's rectangle, read once: a number whose own canvas is another
// rectangle, and a layer given another rectangle, still place each number where its own canvas puts it.
TEST_F(BattleInfoUITest, ANumberStandsOverItsRoleInItsOwnCanvasWhicheverRectangleThePassHolds) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Player, {0.2f, 0.1f, 0}, "Pup_1");
    ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
    Show(HudItemKind::Damage, role, std::string("-12"));
    auto* pop = dynamic_cast<PopInfo*>(layer->ActiveInfos().at(0).Get());
    ASSERT_NE(pop, nullptr);
    engine::Node* roleNode = role->GetLogicGameObject()->GetNode().Get();
    engine::RectTransform* first = layer->infoParent.Get();
    // Another rectangle beside the layer's, moved and smaller, so its points differ from the layer's.
    engine::Node* otherNode = first->GetNode().Parent()->CreateChild("OtherCanvas");
    auto* other = otherNode->AddComponent<engine::RectTransform>();
    other->SetSizeDelta({900, 700});
    other->SetAnchoredPosition({35, -20});
    engine::Canvas::UpdateCanvases();
    const struct {
        const char* what;
        std::function<void()> change;
        engine::RectTransform* canvas;
    } steps[] = {
        {"the layer's own rectangle", [] {}, first},
        {"the number set up over another", [&] { pop->Setup(other, roleNode, std::string("-34")); }, other},
        {"the layer given that other one", [&] { layer->infoParent = other; }, other},
        {"the number set up over the first again", [&] { pop->Setup(first, roleNode, std::string("-56")); }, first},
        {"the layer given the first again", [&] { layer->infoParent = first; }, first},
    };
    std::vector<float> xs;
    for (const auto& step : steps) {
        step.change();
        clock.Frame(0.02f);
        layer->UpdateInfos();
        const engine::Vector2 point = WorldToCanvas::WorldToCanvasPoint(*step.canvas, roleNode->Position());
        EXPECT_EQ(pop->GetNode().LocalPosition().x, point.x) << step.what;
        EXPECT_EQ(pop->GetNode().LocalPosition().y, point.y + PopInfo::Lift) << step.what;
        xs.push_back(point.x);
    }
    EXPECT_NE(xs[0], xs[1]) << "the two rectangles should put the number in different places";
}

TEST_F(BattleInfoUITest, KeptPointsOverRolesFollowEveryChangeOfTheView) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::vector<std::shared_ptr<RoleEntity>> roles = {SpawnRole(Camp::Player, {0, 0, 0}, "Pup_1"),
                                                      SpawnRole(Camp::Player, {1.5f, -1, 0.5f}, "Pup_1")};
    ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::RectTransform& rect = *layer->infoParent.Get();
    engine::Node* holder = rect.GetNode().Parent();
    ASSERT_NE(holder, nullptr);
    const auto node = [&](std::size_t i) -> const engine::Node& { return *roles[i]->GetLogicGameObject()->GetNode().Get(); };
    WorldToCanvas::KeptPoints kept;
    const auto bits = [](engine::Vector2 v) { return std::pair{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y)}; };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> last;
    const auto ask = [&] {
        kept.Begin(rect);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> now;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            const engine::Vector2 point = kept.PointOver(node(i));
            now.push_back(bits(point));
            EXPECT_EQ(now.back(), bits(WorldToCanvas::WorldToCanvasPoint(rect, node(i).Position()))) << i;
            EXPECT_EQ(now.back(), bits(kept.PointOver(node(i)))) << i << ": asked again in the same run";
        }
        const bool changed = now != last;
        last = now;
        return changed;
    };
    ask();
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"a role moves", [&] { roles[1]->GetLogicGameObject()->GetNode()->SetPosition({1.25f, -1, 0.5f}); }},
        {"the camera moves", [&] { camera->GetNode().SetLocalPosition({0.3f, 0.1f, -10}); }},
        {"the camera turns", [&] { camera->GetNode().SetLocalRotation(engine::Quaternion::Euler(0, 0, 5)); }},
        {"the camera zooms", [&] { camera->SetOrthographicSize(4.0f); }},
        {"the camera sees in perspective", [&] { camera->SetOrthographic(false); }},
        {"its field of view widens", [&] { camera->SetFieldOfView(75.0f); }},
        {"the layer's holder moves", [&] { holder->SetLocalPosition(holder->LocalPosition() + engine::Vector3{7, 3, 0}); }},
        {"the layer's holder shrinks", [&] { holder->SetLocalScale({0.5f, 0.5f, 1}); }},
        {"nothing again", [] {}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = kept.Projected();
        c.change();
        const bool nothing = std::string_view(c.what).starts_with("nothing");
        EXPECT_EQ(ask(), !nothing) << "the change does not move the points";
        if (nothing) {
            EXPECT_EQ(kept.Projected(), before);
        }
    }
}

TEST_F(BattleInfoUITest, ABarAndANumberOfARoleAtTheWindowsEdgeStayInside) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    // Far up the board, beyond what the camera shows at the top of the window.
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Monster, {0, 5.1f, 0}, "Pup_1");
    ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
    Show(HudItemKind::EnemyLifeBar, role, role);
    Show(HudItemKind::Damage, role, std::string("-12"));
    Frame();
    const engine::Rect area = layer->infoParent->GetRect();
    ASSERT_GT(area.height, 0.0f);
    const engine::Vector2 point =
        WorldToCanvas::WorldToCanvasPoint(*layer->infoParent.Get(), role->GetLogicGameObject()->GetNode()->Position());
    ASSERT_GT(point.y + LifeBarInfo::Lift, area.y + area.height) << "the role is not beyond the window's top";
    const auto top = [](const engine::Node& node) {
        float highest = -1e9f;
        for (const engine::RectTransform* r : node.GetComponentsInChildren<engine::RectTransform>()) {
            for (const engine::Vector3& c : r->GetWorldCorners()) highest = std::max(highest, c.y);
        }
        return highest;
    };
    const auto corners = layer->infoParent->GetWorldCorners();
    ASSERT_EQ(layer->ActiveInfos().size(), 2u);
    for (const auto& ref : layer->ActiveInfos()) {
        EXPECT_LE(top(ref->GetNode()), corners[1].y + 0.5f) << ref->GetNode().Name() << " goes above the window";
    }
}

// A bar over a role that stands still is not placed anew, yet it still keeps inside the window when a
// part of it grows, the window changes or something else moves it.
TEST_F(BattleInfoUITest, ABarOverARoleStandingStillKeepsItsPlaceUntilItsPartsOrTheWindowChange) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Monster, {0, 5.1f, 0}, "Pup_1");
    ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
    LifeBarInfo* bar = ShowBar(role, *layer);
    ASSERT_NE(bar, nullptr);
    engine::Node& node = bar->GetNode();
    const auto top = [&] {
        float highest = -1e9f;
        for (const engine::RectTransform* r : node.GetComponentsInChildren<engine::RectTransform>()) {
            for (const engine::Vector3& c : r->GetWorldCorners()) highest = std::max(highest, c.y);
        }
        return highest;
    };
    const auto windowTop = [&] { return layer->infoParent->GetWorldCorners()[1].y; };
    Frame();
    const engine::Vector3 placed = node.LocalPosition();
    Frame();
    EXPECT_EQ(node.LocalPosition(), placed) << "nothing moved, yet the bar did";
    EXPECT_LE(top(), windowTop() + 0.5f);
    engine::Node* stars = bar->starGroup.Get();
    ASSERT_NE(stars, nullptr);
    engine::RectTransform* starsRect = engine::RectTransform::Of(stars);
    ASSERT_NE(starsRect, nullptr);
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"its stars grew taller", [&] {
             starsRect->SetSizeDelta({starsRect->SizeDelta().x, starsRect->SizeDelta().y + 120.0f});
         }},
        {"something moved it up", [&] {
             const engine::Vector3 at = node.LocalPosition();
             node.SetLocalPosition({at.x, at.y + 300.0f, at.z});
         }},
        {"the window grew shorter", [&] {
             ui.Engine().SetScreenSize(1920, 700);
             engine::Canvas::UpdateCanvases();
         }},
    };
    for (const Case& c : cases) {
        c.apply();
        Frame();
        EXPECT_LE(top(), windowTop() + 0.5f) << c.change << ": the bar goes above the window";
    }
}

// A widget's kept extent is the one worked out afresh, bit for bit, after every kind of change of its own
// rectangle and of its children (each of which moves it, so a stale one would differ), and stays when
// nothing changed.
TEST_F(BattleInfoUITest, AWidgetsKeptExtentIsTheFreshOneAfterEveryChangeOfItsParts) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = SpawnRole(Camp::Monster, {0, 0, 0}, "Pup_1");
    ASSERT_NO_FATAL_FAILURE(LookAtTheRoles());
    LifeBarInfo* bar = ShowBar(role, *layer);
    ASSERT_NE(bar, nullptr);
    engine::Node& node = bar->GetNode();
    engine::RectTransform* own = engine::RectTransform::Of(&node);
    engine::Node* stars = bar->starGroup.Get();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(stars, nullptr);
    engine::RectTransform* starsRect = engine::RectTransform::Of(stars);
    ASSERT_NE(starsRect, nullptr);
    Frame();
    const auto bits = [](const engine::Rect& r) {
        return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(r.x), std::bit_cast<std::uint32_t>(r.y),
                                          std::bit_cast<std::uint32_t>(r.width), std::bit_cast<std::uint32_t>(r.height)};
    };
    engine::Node* extra = nullptr;
    const struct {
        const char* what;
        bool moves;
        std::function<void()> change;
    } changes[] = {
        {"nothing", false, [] {}},
        {"a child grew", true, [&] { starsRect->SetSizeDelta(starsRect->SizeDelta() + engine::Vector2{0, 150}); }},
        {"a child's anchored position", true, [&] { starsRect->SetAnchoredPosition(starsRect->AnchoredPosition() + engine::Vector2{0, 90}); }},
        {"a child moved from outside", true, [&] { stars->SetLocalPosition(stars->LocalPosition() + engine::Vector3{0, 40, 0}); }},
        {"a child's pivot", true, [&] { starsRect->SetPivot({0.5f, 0.0f}); }},
        {"a child's anchors", true, [&] { starsRect->SetAnchors({0, 1}, {1, 1}); }},
        {"a child's offsets", true, [&] { starsRect->SetOffsetMax(starsRect->OffsetMax() + engine::Vector2{0, 30}); }},
        {"a child hidden", true, [&] { stars->SetActive(false); }},
        {"a child shown", true, [&] { stars->SetActive(true); }},
        {"a child added far out", true, [&] {
             extra = node.CreateChild("Extra");
             auto* r = extra->AddComponent<engine::RectTransform>();
             r->SetSizeDelta({10, 10});
             r->SetAnchoredPosition({-400, 0});
         }},
        {"that child's rectangle destroyed", true, [&] {
             extra->DestroyComponent(engine::RectTransform::Of(extra));
             engine::DestroyQueue::Flush();
         }},
        {"that child given a rectangle again", true, [&] {
             auto* r = extra->AddComponent<engine::RectTransform>();
             r->SetSizeDelta({10, 10});
             r->SetAnchoredPosition({0, -500});
         }},
        {"that child put first", false, [&] { extra->SetAsFirstSibling(); }},
        {"that child destroyed", true, [&] {
             extra->Destroy();
             engine::DestroyQueue::Flush();
         }},
        {"its own rectangle grew", true, [&] { own->SetSizeDelta(own->SizeDelta() + engine::Vector2{300, 0}); }},
        {"its own pivot", true, [&] { own->SetPivot({0.0f, 0.5f}); }},
        {"nothing again", false, [] {}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> before = bits(bar->Extent());
        c.change();
        // The kept one first: the fresh one settles the children's places as it goes.
        const std::vector<std::uint32_t> kept = bits(bar->Extent());
        EXPECT_EQ(kept, bits(BattleInfoBase::ExtentOf(node)));
        EXPECT_EQ(kept != before, c.moves) << "the change does not move the extent";
        Frame();
        EXPECT_EQ(bits(bar->Extent()), bits(BattleInfoBase::ExtentOf(node))) << "after a frame";
    }
}

TEST_F(BattleInfoUITest, TheMarksDivideTheHealthBarEveryThousandPoints) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    struct Case {
        float maxHealth;
        std::vector<float> at;  // fractions of the bar's width
    };
    const Case cases[] = {
        {999, {}},
        {1000, {1.0f}},
        {2500, {0.4f, 0.8f}},
        {5000, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {2500, {0.4f, 0.8f}},  // a bar reused after five marks moves two and hides three
        {25000,
         [] {
             std::vector<float> v;
             for (int i = 1; i <= 20; ++i) v.push_back(static_cast<float>(i) / 20.0f);
             return v;
         }()},
    };
    for (const Case& c : cases) {
        std::shared_ptr<RoleEntity> role = RoleWithHealth(c.maxHealth);
        LifeBarInfo* bar = ShowBar(role, *layer);
        ASSERT_NE(bar, nullptr) << c.maxHealth;
        const float width = bar->divisionsGroup->Width();
        ASSERT_GT(width, 0.0f);
        std::vector<float> shown;
        for (const auto& mark : bar->DivisionMarks()) {
            if (mark->GetNode().ActiveSelf()) shown.push_back(mark->AnchoredPosition().x / width);
        }
        ASSERT_EQ(shown.size(), c.at.size()) << c.maxHealth;
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], c.at[i], 1e-4f) << c.maxHealth;
        // Give the bar back so the next case reuses it.
        bar->Remove();
        layer->UpdateInfos();
    }
}

TEST_F(BattleInfoUITest, ABarFollowsItsRolesHealthAndGoesWhenTheRoleDies) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = RoleWithHealth(2000);
    LifeBarInfo* bar = ShowBar(role, *layer);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->hpSlider->Value(), 1.0f);
    EXPECT_EQ(bar->powerSlider->Value(), 0.0f);
    // Stars of the row (star 1 of five children).
    std::vector<bool> stars;
    for (const auto& s : bar->starGroup.Get()->Children()) stars.push_back(s->ActiveSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, false, false, false, false}));
    // A role without an active skill: set up completely, no Power and no cooldown, and its updates run.
    EXPECT_FALSE(bar->ShowsCooldown());
    EXPECT_FALSE(bar->cdGroup.Get()->ActiveSelf());
    EXPECT_FALSE(bar->powerGroup.Get()->ActiveSelf());

    // Two hits: the bar drops at once, the follow bar waits 0.2 s, then closes the gap by 4 x frame time.
    role->GetProperties().SubtractCurrentValue(PropertyId::Health, 500);
    clock.Frame(0.1f);
    layer->UpdateInfos();
    role->GetProperties().SubtractCurrentValue(PropertyId::Health, 500);
    EXPECT_FLOAT_EQ(bar->hpSlider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->followSlider->Value(), 1.0f);
    clock.Frame(0.1f);
    layer->UpdateInfos();
    EXPECT_NEAR(bar->followSlider->Value(), 1.0f, 1e-6f) << "still waiting";
    clock.Frame(0.1f);
    layer->UpdateInfos();
    EXPECT_NEAR(bar->followSlider->Value(), 1.0f - 0.5f * 0.4f, 1e-5f);
    EXPECT_FALSE(bar->cdGroup.Get()->ActiveSelf());

    // A Health or Power maximum of 0 reads 0, never NaN.
    role->GetProperties().GetValues()[PropertyId::Health] = 0.0f;
    role->GetProperties().GetValues()[PropertyId::Power] = 0.0f;
    bar->OnHealthChanged(10.0f);
    bar->OnPowerChanged(10.0f);
    EXPECT_EQ(bar->hpSlider->Value(), 0.0f);
    EXPECT_EQ(bar->powerSlider->Value(), 0.0f);

    // Death removes the bar; the next pass gives it back.
    role->onDeath.Invoke();
    EXPECT_TRUE(bar->IsRemoved());
    layer->UpdateInfos();
    EXPECT_TRUE(layer->ActiveInfos().empty());
    // Its callbacks left the role with it.
    role->GetProperties().GetValues()[PropertyId::Health] = 2000.0f;
    role->GetProperties().AddCurrentValue(PropertyId::Health, 100);
    EXPECT_FLOAT_EQ(bar->hpSlider->Value(), 0.0f);
}

TEST_F(BattleInfoUITest, ClosingTheLayerLetsGoOfTheRolesItStillShows) {
    BattleInfoUI* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    std::shared_ptr<RoleEntity> role = RoleWithHealth(1000);
    ASSERT_NE(ShowBar(role, *layer), nullptr);
    ui.Ui().Close(BattleInfoUI::ClassName);
    ui.Engine().AdvanceSeconds(0.3);
    // The role outlives the screen: its changes and its death reach nothing that is gone.
    role->GetProperties().SubtractCurrentValue(PropertyId::Health, 100);
    role->onDeath.Invoke();
    SUCCEED();
}

}  // namespace
}  // namespace quillfen::test
