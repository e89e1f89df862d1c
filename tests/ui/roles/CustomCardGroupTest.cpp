// The fanned card layout of the bench bar: the arc of the table of targets,
// the frame after a change of the child count, gliding occupied slots and
// jumping empty ones, and the faster glide while a drag from the board runs.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardPrefabTypes.h"
#include "battle/board/GridCell.h"
#include "battle/board/KeepGridHandler.h"
#include "battle/role/RoleEntity.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/FolderTextSource.h"
#include "engine/ui/RectTransform.h"
#include "support/ConfigFixture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/roles/CustomCardGroup.h"
#include "ui/roles/RoleScreenPrefabTypes.h"

namespace quillfen::test {
namespace {

class CustomCardGroupTest : public WidgetFixture {
protected:
    void AddScreens() override {
        BoardPrefabTypes::Register();
        RoleScreenPrefabTypes::Register();
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        tables_.emplace(std::make_shared<FolderTextSource>(SourceDir() / "data"));
    }
    void TearDown() override {
        cells_.clear();
        WidgetFixture::TearDown();
        tables_.reset();
    }
    // A fan of n bench slots under the canvas.
    CustomCardGroup* Fan(int n) {
        std::string slots;
        for (int i = 0; i < n; ++i) {
            slots += std::string(i ? ", " : "") + R"({"name": "Slot)" + std::to_string(i) +
                     R"(", "components": [{"type": "RectTransform"}, {"type": "KeepGridHandler", "references":
                     {"Nodes0": "Slot)" +
                     std::to_string(i) + R"(/Hover", "Nodes1": "Slot)" + std::to_string(i) +
                     R"(/Drop", "cardRoot": "Slot)" + std::to_string(i) + R"(/Card"}}], "children": [
                     {"name": "Hover"}, {"name": "Drop"}, {"name": "Card"}]})";
        }
        engine::Node* node = Place(R"({"name": "Fan", "components": [{"type": "RectTransform"},
            {"type": "CustomCardGroup"}], "children": [)" +
                                   slots + "]}");
        return node ? node->GetComponent<CustomCardGroup>() : nullptr;
    }
    // Gives slot i a bench cell holding a role.
    void Occupy(CustomCardGroup& fan, int i) {
        auto cell = std::make_unique<GridCell>(i);
        cell->SetRole(RoleEntity::Create(*ConfigTables::Get<RoleCfg>("Archer_1"), 1));
        cell->BindHandler(*fan.GetNode().Child(static_cast<std::size_t>(i))->GetComponent<KeepGridHandler>());
        cells_.push_back(std::move(cell));
    }
    static engine::Vector3 At(CustomCardGroup& fan, int i) {
        return fan.GetNode().Child(static_cast<std::size_t>(i))->LocalPosition();
    }
    // The slot's turn about the view axis, in degrees.
    static float Turn(CustomCardGroup& fan, int i) {
        const engine::Vector3 right =
            fan.GetNode().Child(static_cast<std::size_t>(i))->LocalRotation() * engine::Vector3{1, 0, 0};
        return std::atan2(right.y, right.x) * 180.0f / 3.1415927f;
    }
    void DragStarted(bool fromBench) {
        EventCenter::Instance().Publish(BoardEventIds::DragGestureStarted, fromBench, engine::Vector3{});
    }

    std::optional<ScopedConfigSource> tables_;
    std::vector<std::unique_ptr<GridCell>> cells_;
};

TEST_F(CustomCardGroupTest, SpreadsTheChildrenOnTheArcAboutItsTop) {
    const struct {
        int n;
        int child;
        float x, y, angle;
    } cases[] = {
        {1, 0, 0, 0, 0},
        {2, 0, -86.82f, -7.60f, 10},
        {2, 1, 86.82f, -7.60f, -10},
        {3, 0, -171.01f, -30.15f, 20},
        {3, 1, 0, 0, 0},
        {4, 0, -191.34f, -38.06f, 22.5f},
        {4, 1, -65.26f, -4.28f, 7.5f},
        {8, 0, -221.14f, -51.56f, 26.25f},
        {8, 3, -32.70f, -1.07f, 3.75f},
        {8, 7, 221.14f, -51.56f, -26.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " children, child " + std::to_string(c.child));
        CustomCardGroup* fan = Fan(c.n);
        ASSERT_NE(fan, nullptr);
        engine_->AdvanceFrames(1);
        EXPECT_NEAR(At(*fan, c.child).x, c.x, 0.01f);
        EXPECT_NEAR(At(*fan, c.child).y, c.y, 0.01f);
        EXPECT_NEAR(Turn(*fan, c.child), c.angle, 0.01f);
        const auto* rect = engine::RectTransform::Of(fan->GetNode().Child(0));
        EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{100, 150}));
        fan->GetNode().DestroyImmediate();
    }
}

TEST_F(CustomCardGroupTest, OccupiedSlotsGlideEmptyOnesJumpAndADragFromTheBoardSpeedsTheGlide) {
    CustomCardGroup* fan = Fan(3);
    ASSERT_NE(fan, nullptr);
    Occupy(*fan, 0);
    engine_->AdvanceFrames(1);
    EXPECT_NEAR(At(*fan, 1).x, 0.0f, 0.01f) << "an empty slot jumps";
    EXPECT_NEAR(At(*fan, 2).x, 171.01f, 0.01f);
    engine_->AdvanceSeconds(0.15);
    EXPECT_GT(At(*fan, 0).x, -171.0f) << "an occupied slot is still on its way after 0.15 s";
    engine_->AdvanceSeconds(0.2);
    EXPECT_NEAR(At(*fan, 0).x, -171.01f, 0.01f);

    // Nothing happens while the count stays, however the slots were moved.
    fan->GetNode().Child(0)->SetLocalPosition({0, 300, 0});
    engine_->AdvanceSeconds(0.5);
    EXPECT_EQ(At(*fan, 0).y, 300.0f);

    // A drag from a bench slot changes nothing.
    DragStarted(true);
    EXPECT_FALSE(fan->IsShowList());
    engine_->AdvanceSeconds(0.5);
    EXPECT_EQ(At(*fan, 0).y, 300.0f);

    // A drag from the board forces a layout with the quick glide.
    DragStarted(false);
    EXPECT_TRUE(fan->IsShowList());
    engine_->AdvanceFrames(1);
    engine_->AdvanceSeconds(0.12);
    EXPECT_NEAR(At(*fan, 0).y, -30.15f, 0.01f);

    // A second one changes nothing; the drag's end goes back to the slow glide.
    fan->GetNode().Child(0)->SetLocalPosition({0, 300, 0});
    DragStarted(false);
    engine_->AdvanceSeconds(0.3);
    EXPECT_EQ(At(*fan, 0).y, 300.0f);
    EventCenter::Instance().Publish(BoardEventIds::DragGestureEnded);
    EXPECT_FALSE(fan->IsShowList());
    engine_->AdvanceFrames(1);
    engine_->AdvanceSeconds(0.15);
    EXPECT_GT(At(*fan, 0).y, -30.0f);
    engine_->AdvanceSeconds(0.2);
    EXPECT_NEAR(At(*fan, 0).y, -30.15f, 0.01f);

    // An ended drag while the list is hidden changes nothing.
    fan->GetNode().Child(0)->SetLocalPosition({0, 300, 0});
    EventCenter::Instance().Publish(BoardEventIds::DragGestureEnded);
    engine_->AdvanceSeconds(0.5);
    EXPECT_EQ(At(*fan, 0).y, 300.0f);
}

}  // namespace
}  // namespace quillfen::test
