// The talent cell: its level out of the maximum with the fill and the maximum
// badge, the lock by the tree's open rows, the new-talent mark when its row
// opens, levels changed by the talent system, and a tap.
#include <gtest/gtest.h>

#include "engine/prefab/Prefab.h"
#include "meta/progression/TalentSystem.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/TalentItem.h"

namespace quillfen::test {
namespace {

// Builds a talent cell from a JSON prefab, sets it up with a talent record and reads back the
// widgets it drives. One test checks the state right after setup. The other sends row and level
// events through EventCenter and invokes the button, and its steps build on each other, so their
// order matters. The component's references are node paths inside the cell, so renaming a child
// means changing its path too.
constexpr const char* kCell = R"({"name": "Cell", "components": [{"type": "RectTransform"},
  {"type": "Image", "properties": {"raycastTarget": true}}, {"type": "Button"},
  {"type": "TalentItem", "references": {"button": ".", "levelText": "Level", "newText": "New",
    "levelProgress": "Bottom/Fill", "levelProgressBottom": "Bottom", "icon": "Icon", "lvMax": "Max", "lockImg": "Lock"}}],
 "children": [
  {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "New", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Bottom", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
    {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "properties": {"type": "Filled"}}]}]},
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Max", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Lock", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

class TalentItemTest : public HomeFixture {
protected:
    // Returns null when the prefab doesn't parse, so callers assert on it; instantiation errors
    // fail the test but don't stop it. The canvas owns the node, and the returned pointer is only
    // borrowed.
    TalentItem* Cell(const char* id, int level) {
        // kCell holds just the root node, so it is wrapped here with the format number into a
        // whole prefab document.
        const auto prefab = engine::Prefab::Parse(std::string("{\"format\": 1, \"root\": ") + kCell + "}", "cell");
        if (!prefab) return nullptr;
        std::vector<std::string> errors;
        engine::Node::Ptr node = prefab->Instantiate(&errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        auto* cell = ui_->CanvasRoot()->AddChild(std::move(node))->GetComponent<TalentItem>();
        TalentRecord record;
        record.id = id;
        record.level = level;
        cell->Setup(record);
        return cell;
    }
    // Reads the node's own flag, not its parents', and takes a null component as off.
    static bool On(const engine::Component* c) { return c && c->GetNode().ActiveSelf(); }
};

TEST_F(TalentItemTest, TheLevelFillAndMaximumBadge) {
    struct Case {
        int level;
        const char* text;
        float fill;
        bool atMax;
    };
    // The expected fill is the level over the maximum, so 2 of 5 gives 0.4.
    for (const Case c : {Case{0, "0/5", 0.0f, false}, Case{2, "2/5", 0.4f, false}, Case{5, "5/5", 1.0f, true}}) {
        SCOPED_TRACE(c.text);
        TalentItem* cell = Cell("T_Atk", c.level);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->levelText->GetText(), c.text);
        EXPECT_FLOAT_EQ(cell->levelProgress->FillAmount(), c.fill);
        EXPECT_EQ(On(cell->lvMax.Get()), c.atMax);
        EXPECT_EQ(cell->levelText->GetColor(), c.atMax ? TalentItem::kMaxLevelColor : engine::Color(1, 1, 1, 1));
        EXPECT_EQ(cell->icon->Sprite().name, "icon_Talent_Attack");
        EXPECT_FALSE(On(cell->lockImg.Get()));  // the first row is open
    }
}

TEST_F(TalentItemTest, ARowOpeningShowsTheNewMarkUntilTheTap) {
    TalentItem* cell = Cell("T_Far", 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(On(cell->lockImg.Get()));
    // Fill is a child of Bottom, so hiding Bottom hides the whole bar.
    EXPECT_FALSE(On(cell->levelProgressBottom.Get()));
    EventCenter::Instance().Dispatch(TalentSystem::RowsChangedEvent, {std::int32_t(3), std::int32_t(2)});
    EXPECT_FALSE(On(cell->lockImg.Get()));
    EXPECT_TRUE(On(cell->newText.Get()));
    EXPECT_FALSE(On(cell->levelText.Get()));
    EventCenter::Instance().Dispatch(TalentSystem::TalentChangedEvent, {std::string("T_Far"), std::int32_t(1)});
    // This event names another talent. The cell must ignore it, or the text below would read 2/2
    // instead of 1/2.
    EventCenter::Instance().Dispatch(TalentSystem::TalentChangedEvent, {std::string("T_Atk"), std::int32_t(2)});
    EXPECT_EQ(cell->levelText->GetText(), "1/2");
    int clicked = 0;
    cell->ClickEvent = [&clicked](TalentItem&) { ++clicked; };
    // One click must both call ClickEvent and open the upgrade screen.
    cell->button->OnClick().Invoke();
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(ui_->IsOpen("TalentUpgradeUI"));
    // The tap swaps the new mark back for the level text.
    EXPECT_TRUE(On(cell->levelText.Get()));
    EXPECT_FALSE(On(cell->newText.Get()));
    // Locked again by a reset.
    EventCenter::Instance().Dispatch(TalentSystem::RowsChangedEvent, {std::int32_t(1), std::int32_t(3)});
    EXPECT_TRUE(On(cell->lockImg.Get()));
}

}  // namespace
}  // namespace quillfen::test
