// The role views on the game's own rows: icon, name in the player's font and
// stars of the role view and its clicks; the star view's star instances; the
// chip view of a card reward.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/ui/Button.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/roles/RoleChipView.h"
#include "ui/roles/RoleStarView.h"
#include "ui/roles/RoleView.h"

namespace quillfen {
namespace {

// Places small node trees written as JSON and checks what the role, star and chip views make of
// table rows. SetUp loads only the ThunderCaller rows, so any other role name has no row, which
// two tests use to reach the error path. Each test places a tree, fetches the view from its root
// node and calls Setup, then reads the nodes named under "references". This tree serves both role
// view tests; the star and chip tests bring their own.
constexpr const char* kRoleView = R"({"name": "RoleView", "components": [{"type": "RectTransform"}, {"type": "Image"},
  {"type": "Button"}, {"type": "RoleView", "references": {"iconImg": "Icon", "nameTxt": "Name", "starsGroup": "Stars"}}],
 "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text", "properties": {"text": "old"}}]},
  {"name": "Stars", "children": [{"name": "S1"}, {"name": "S2"}, {"name": "S3"}]}]})";

class RoleViews : public test::WidgetFixture {
protected:
    // The game's own rows of one role (after the loader started: it replaces the table store's source).
    void SetUp() override {
        WidgetFixture::SetUp();
        std::ifstream in(SourceDir() / "data" / "Config" / "RoleCfg.txt");
        std::string line, rows;
        while (std::getline(in, line)) {
            // rfind with position 0 matches only at the start of the line, so this keeps rows
            // whose key begins with the prefix. Newlines go between rows and not after the last
            // one: three rows are joined by two.
            if (line.rfind("ThunderCaller_", 0) == 0) rows += (rows.empty() ? "" : "\n") + line;
        }
        // If the file can't be opened, the loop never runs and rows stays empty. Failing here
        // stops the test body from running without its rows.
        ASSERT_FALSE(rows.empty());
        tables_ = std::make_unique<test::ScopedConfigTables>();
        tables_->Set("RoleCfg", rows);
    }
    // The base goes down first, while the tables are still in place, in the reverse order of
    // SetUp.
    void TearDown() override {
        WidgetFixture::TearDown();
        tables_.reset();
    }
    // Held by pointer so that it can be created after the base SetUp and dropped after the base
    // TearDown.
    std::unique_ptr<test::ScopedConfigTables> tables_;

    // One flag per star node, in child order. ActiveSelf reads the star's own switch, not that of
    // its parents.
    static std::vector<bool> Stars(engine::Node* view) {
        std::vector<bool> shown;
        for (const auto& star : view->Find("Stars")->Children()) shown.push_back(star->ActiveSelf());
        return shown;
    }
};

TEST_F(RoleViews, TheRoleViewShowsIconNameAndStars) {
    engine::Node* node = Place(kRoleView);
    auto* view = node->GetComponent<RoleView>();
    const RoleCfg* row = ConfigTables::Get<RoleCfg>("ThunderCaller_2");
    ASSERT_NE(row, nullptr);
    // The second argument decides whether the name is shown; the loop below passes false and
    // expects it hidden.
    view->Setup(*row, true);
    EXPECT_EQ(view->iconImg->Sprite().Path(), row->icon);
    EXPECT_TRUE(view->nameTxt->GetNode().ActiveSelf());
    EXPECT_EQ(view->nameTxt->GetText(), "T(" + row->name + ")");
    EXPECT_EQ(view->nameTxt->Font(), "Fonts/font_eu");  // the player's language font
    EXPECT_EQ(Stars(node), (std::vector<bool>{true, true, false}));

    // The same view is set up again for each level, so the order matters. Level 5 has only three
    // star nodes to light and shows all three; level 1 after it proves that stars lit before are
    // switched off again.
    const struct {
        int level;
        std::vector<bool> stars;
    } levels[] = {
        {0, {false, false, false}}, {3, {true, true, true}}, {5, {true, true, true}}, {1, {true, false, false}}};
    for (const auto& l : levels) {
        // A copy takes the changed level, so the row in the table store stays as loaded.
        RoleCfg cfg = *row;
        cfg.level = l.level;
        view->Setup(cfg, false);
        EXPECT_EQ(Stars(node), l.stars) << l.level;
        EXPECT_FALSE(view->nameTxt->GetNode().ActiveSelf());
        EXPECT_EQ(view->nameTxt->GetText(), "T(" + row->name + ")");  // a hidden name keeps its text
    }
}

TEST_F(RoleViews, AClickGoesToTheUsersCallbackWithThePayload) {
    engine::Node* node = Place(kRoleView);
    auto* view = node->GetComponent<RoleView>();
    view->OnClickItem();  // no callback: nothing happens
    std::vector<std::pair<engine::Node*, const RoleCfg*>> calls;
    const RoleCfg* row = ConfigTables::Get<RoleCfg>("ThunderCaller_1");
    ASSERT_NE(row, nullptr);
    // The payload is handed on as the same pointer, which the comparison at the end relies on.
    view->ExtraInfo = row;
    view->onClickEvent = [&](engine::Node* item, const RoleCfg* extra) {
        calls.emplace_back(item, extra);
        return false;  // the answer is not used
    };
    view->OnClickItem();
    node->GetComponent<engine::Button>()->OnClick().Invoke();  // the view's own button
    // One call came from OnClickItem and one from the button. The test never connects the button
    // to the view, so the view must have done that itself.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(node, row));
}

TEST_F(RoleViews, TheStarViewAddsOneStarPerLevel) {
    // The star template lies outside "Stars", so the child count covers only the added stars. It
    // is inactive, off centre and three times too large, which lets the checks below show that
    // each copy is switched on and has its position and scale reset.
    engine::Node* node = Place(R"({"name": "StarView", "components": [{"type": "RectTransform"},
      {"type": "RoleStarView", "references": {"frameImg": "Frame", "iconImg": "Icon", "startList": "Stars", "starTmpl": "Star"}}],
     "children": [{"name": "Frame", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Stars", "components": [{"type": "RectTransform"}]},
      {"name": "Star", "active": false, "transform": {"position": [40, 9, 0], "scale": [3, 3, 3]}}]})");
    auto* view = node->GetComponent<RoleStarView>();
    // Takes the key of a row, not the row itself; the third form gives three stars.
    view->Setup("ThunderCaller_3");
    engine::Node* stars = node->Find("Stars");
    ASSERT_EQ(stars->ChildCount(), 3u);
    for (const auto& star : stars->Children()) {
        EXPECT_TRUE(star->ActiveSelf());
        EXPECT_EQ(star->LocalPosition(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(star->LocalScale(), engine::Vector3(1, 1, 1));
    }
    EXPECT_EQ(view->iconImg->Sprite().Path(), "Role/icon_ThunderCaller");
    view->Setup("ThunderCaller_3");  // stars are only added
    EXPECT_EQ(stars->ChildCount(), 6u);
    // Starts after the successful calls, so the count covers only the unknown role: one error, and
    // the six stars stay as they were.
    test::LogCapture logs;
    view->Setup("Nobody_1");
    EXPECT_EQ(stars->ChildCount(), 6u);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

TEST_F(RoleViews, TheChipViewShowsTheFirstFormAndTheCount) {
    engine::Node* node = Place(R"({"name": "Chip", "components": [{"type": "RectTransform"},
      {"type": "RoleChipView", "references": {"frameImg": "Frame", "iconImg": "Icon", "countTxt": "Count"}}],
     "children": [{"name": "Frame", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    auto* chip = node->GetComponent<RoleChipView>();
    // Takes the role's name without a form number; the icon expected below is that of the first
    // form's row.
    chip->Setup("ThunderCaller", 4);
    EXPECT_EQ(chip->iconImg->Sprite().Path(), ConfigTables::Get<RoleCfg>("ThunderCaller_1")->icon);
    EXPECT_EQ(chip->countTxt->GetText(), "x4");
    test::LogCapture logs;
    // An unknown role clears the icon left by the call before, yet the count still changes from x4
    // to x1.
    chip->Setup("Nobody", 1);
    EXPECT_TRUE(chip->iconImg->Sprite().Empty());
    EXPECT_EQ(chip->countTxt->GetText(), "x1");
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace quillfen
