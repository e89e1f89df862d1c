// The talent tree and the talent upgrade popup in a real window (a private X
// server) through the UI manager, on the shipped tables and a lobby with
// points spent, at the reference display and the two checked ones: every
// cell, connector, text and icon draws inside the frame read back.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "config/FateCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "core/Localization.h"
#include "engine/prefab/Prefab.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/TalentSystem.h"
#include "support/ConfigFixture.h"
#include "support/ScopedLobby.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/FateDetailItem.h"
#include "ui/roles/RolePropretyGroup.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/RolesPrefabTypes.h"
#include "ui/roles/TalentItem.h"
#include "ui/roles/TalentMainUI.h"
#include "ui/roles/TalentUpgradeUI.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

// Size of the real window in pixels, handed to each test through GetParam().
struct Display {
    int width, height;
};

// Takes the lobby and the window from its fixture base and the display size from the parameter, so
// each TEST_P below runs once for each display listed at the end of the file.
class TalentScreensWindow : public test::LobbyScreenWindowFixture, public ::testing::WithParamInterface<Display> {
protected:
    // Prefab types and talent kinds are registered first, then the lobby starts, and the UI comes
    // last, so that what a screen looks up is in place before the first one opens.
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        RolesPrefabTypes::Register();
        RegisterTalentKinds();
        // A fatal failure inside a helper returns from that helper alone; the macro makes SetUp
        // stop there too, so StartUi does not run on a half-started lobby.
        ASSERT_NO_FATAL_FAILURE(StartLobbyScreens());
        // The {0} is the place where the count of points goes, so the spent text shows a number
        // and not only fixed words.
        texts_["UI_Talent_UsedPoint"] = "Spent {0}";
        StartUi();
    }

    static constexpr engine::Rgba8 kTreeBack{33, 31, 41, 255};  // the tree's frame colour
};

// Spends points through the talent system, opens the tree, measures its parts in the frame, then
// clicks a cell and measures the popup. The numbers are least counts of pixels that stand out from
// the colour behind a part, so a part that is missing or hidden fails its check.
TEST_P(TalentScreensWindow, TheTreeAndThePopupDrawEveryPart) {
    // The experience comes before the upgrades because they need points to spend.
    lobby_->Currency().AddExp(100000);
    auto& talents = lobby_->Talents();
    // An id named twice goes up two levels: attack and health end at 2, interest at 1. The popup
    // checks further down depend on attack standing at 2.
    for (const char* id : {"Talent_Attack", "Talent_Attack", "Talent_Health", "Talent_Health", "Talent_Interest"})
        talents.Upgrade(id);
    // The results of the upgrades are not read, so this is what shows that they took effect before
    // the screen is judged.
    ASSERT_EQ(talents.GetUnlockedRowCount(), 2);
    // The cast gives null both for a screen that did not open and for one of another type, so the
    // one assert covers both.
    auto* tree = dynamic_cast<TalentMainUI*>(ui_->Open("TalentMainUI"));
    ASSERT_NE(tree, nullptr);
    Settle("talents");

    const engine::Rect screen{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    engine::Node* rows = tree->rowItemContent.Get();
    // Fatal, because the loops below and the click on the first cell need these rows. Rows that
    // are still locked count too: three are listed while two are unlocked.
    ASSERT_EQ(rows->ChildCount(), 3u);
    int cells = 0;
    for (const auto& row : rows->Children()) {
        for (const auto& cell : row->FindChild("group")->Children()) {
            ++cells;
            const engine::Rect r = ScreenRect(*cell);
            // The edges themselves are allowed: on a 1280 wide window a cell ending at 1280 passes
            // and one ending at 1281 fails.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.width && r.y + r.height <= screen.height)
                << cell->Path();
            // The icon, the level text and the bar over the cell's own colour.
            EXPECT_GT(DrawnOver(*cell->Find("Icon"), {77, 69, 56, 255}), 1000) << cell->Path();
            EXPECT_GT(DrawnOver(*cell->Find("Level"), {77, 69, 56, 255}), 30) << cell->Path();
        }
    }
    // With no cells the loops above would check nothing and still pass; the total rules that out.
    EXPECT_EQ(cells, 12);
    // The dots of every connector, the point texts, the title and the two buttons.
    for (const auto& [row, dots] : tree->RowLinePoints()) {
        for (const auto& dot : dots) EXPECT_GT(DrawnOver(dot->GetNode(), kTreeBack), 20) << row;
    }
    // An empty map would let the loop over the dots pass without a single check.
    EXPECT_FALSE(tree->RowLinePoints().empty());
    for (const engine::Node* node :
         {tree->availableText->NodePtr(), tree->usedText->NodePtr(), tree->GetNode().Find("Frame/Title"),
          tree->GetNode().Find("Frame/Available/Label")})
        EXPECT_GT(DrawnOver(*node, kTreeBack), 60) << node->Path();
    for (const engine::Node* node : {tree->resetBtn->NodePtr(), tree->returnBtn->NodePtr()}) {
        EXPECT_GT(DrawnOver(*node, kTreeBack), 5000) << node->Path();
        const engine::Rect r = ScreenRect(*node);
        EXPECT_TRUE(r.x >= 0 && r.x + r.width <= screen.width) << node->Path();
    }

    // The popup of a learned talent.
    rows->Child(0)->FindChild("group")->Child(0)->GetComponent<TalentItem>()->OnClick();
    // Get, not Open: the popup must be there because the click opened it.
    auto* popup = dynamic_cast<TalentUpgradeUI*>(ui_->Get("TalentUpgradeUI"));
    ASSERT_NE(popup, nullptr);
    // The frame has to be taken again, as the one measured so far dates from before the click.
    Settle("talent-popup");
    const engine::Rgba8 panel{51, 46, 38, 255};
    for (const engine::Node* node : {popup->nameText->NodePtr(), popup->desc->NodePtr(), popup->levelText->NodePtr(),
                                     popup->icon->NodePtr(), popup->upgradeBtn->NodePtr()})
        EXPECT_GT(DrawnOver(*node, panel), 100) << node->Path();
    // The level lines inside the list's box (the reached one stands at its top), the rest clipped.
    const engine::Rect list = ScreenRect(*popup->effectDescContent->Parent());
    int inside = 0;
    for (const auto& line : popup->effectDescContent->Children()) {
        const engine::Rect r = ScreenRect(*line);
        // Allows one pixel of rounding at either end. With the list from 100 to 300, a line from
        // 99 to 301 is inside, while one from 98 is not. A line that fits only in part counts as
        // outside.
        const bool within = r.y >= list.y - 1 && r.y + r.height <= list.y + list.height + 1;
        inside += within;
        if (within) {
            EXPECT_GT(DrawnOver(*line, {31, 28, 23, 255}), 60) << line->Name();
        } else {
            // Clipped: none of its dimmed text shows over the bar beside it.
            EXPECT_LT(frame_.CountNear(r, {154, 141, 117, 255}, 20), 40) << line->Name();
        }
    }
    // Attack was upgraded twice, so level 2 is on top and 2, 3, 4 and 5 fit.
    EXPECT_EQ(inside, 4);  // levels 2 to 5 of the attack talent
    // The fill shows the level reached: its left part lit, its right part dark.
    const engine::Rect bar = ScreenRect(*popup->lvProgress->NodePtr());
    // Samples the bar near both ends, two pixels in from its edges. On a bar 300 wide that is 2 to
    // 62 on the left and 240 to 294 on the right, so a fill ending at 120 passes both checks,
    // while a full or an empty one fails.
    EXPECT_GT(frame_.CountNear({bar.x + 2, bar.y + 2, bar.width * 0.2f, bar.height - 4}, {242, 191, 64, 255}, 16), 50);
    EXPECT_EQ(frame_.CountNear({bar.x + bar.width * 0.8f, bar.y + 2, bar.width * 0.18f, bar.height - 4},
                               {242, 191, 64, 255}, 16),
              0);
}

// The role panels the other screens hold, filled from the shipped rows, each in a box of its own.
TEST_P(TalentScreensWindow, TheRolePanelsDrawTheirTextsAndIcons) {
    // The skip returns from the test at once, so the panels are measured on the 1920 wide display
    // alone.
    if (width_ != 1920) GTEST_SKIP() << "the panels are laid out by the screens that hold them";
    engine::Node* canvas = ui_->CanvasRoot();
    // Wraps the JSON of one node as a whole prefab, builds it and hangs it under the canvas. The
    // canvas takes ownership; the pointer handed back is only borrowed. A failed parse or build is
    // recorded as a test failure and gives null.
    auto place = [&](const std::string& json) {
        const auto prefab = engine::Prefab::Parse("{\"format\": 1, \"root\": " + json + "}", "panel");
        std::vector<std::string> errors;
        engine::Node::Ptr node = prefab ? prefab->Instantiate(&errors) : nullptr;
        // front() on an empty vector is undefined, and a failed parse leaves the list empty, hence
        // the guard in the message.
        EXPECT_TRUE(node && errors.empty()) << (errors.empty() ? "" : errors.front());
        return node ? canvas->AddChild(std::move(node)) : nullptr;
    };
    // Gives the size and the offset only; anchors and pivot keep their defaults.
    auto box = [](float x, float y, float w, float h) {
        return "{\"type\": \"RectTransform\", \"properties\": {\"sizeDelta\": [" + std::to_string(w) + ", " +
               std::to_string(h) + "], \"anchoredPosition\": [" + std::to_string(x) + ", " + std::to_string(y) + "]}}";
    };
    // The text has no words of its own, so whatever is drawn in it was put there by a Setup call.
    auto text = [&](const std::string& name, float x, float y) {
        return "{\"name\": \"" + name + "\", \"components\": [" + box(x, y, 200, 40) +
               ", {\"type\": \"Text\", \"properties\": {\"fontSize\": 28, \"font\": \"Fonts/font_eu\", "
               "\"alignment\": \"MiddleCenter\"}}]}";
    };
    // The extra components are pasted in after the Image, so the string must begin with a comma or
    // the JSON does not parse.
    auto icon = [&](const std::string& name, float x, float y, const std::string& more = "") {
        return "{\"name\": \"" + name + "\", \"components\": [" + box(x, y, 80, 80) + ", {\"type\": \"Image\"}" + more +
               "]}";
    };
    // Property values in a column on the left.
    std::string values;
    // These names serve three times: as node names, as targets of the references below and in the
    // final check. They have to change together.
    const char* names[] = {"Health", "Attack", "Armor", "Dodge", "CritDmg", "Speed", "Range", "Crit"};
    // Steps of 40 match the height of a text box, so the rows touch without overlapping: the first
    // is at 140, the last at 140 - 280 = -140.
    for (int i = 0; i < 8; ++i) values += (i ? ", " : "") + text(names[i], 0, 140.0f - 40.0f * i);
    engine::Node* properties =
        place("{\"name\": \"Properties\", \"components\": [" + box(-700, 0, 240, 360) +
              ", {\"type\": \"RolePropretyGroup\", \"references\": {\"healthTxt\": \"Health\", \"attackTxt\": "
              "\"Attack\", \"armorTxt\": \"Armor\", \"dodgeTxt\": \"Dodge\", \"criticalDmgTxt\": \"CritDmg\", "
              "\"attackSpeedTxt\": \"Speed\", \"attackRangeTxt\": \"Range\", \"criticalTxt\": \"Crit\"}}], "
              "\"children\": [" +
              values + "]}");
    const RoleCfg* role = ConfigTables::Get<RoleCfg>("ThunderCaller_2");
    ASSERT_NE(role, nullptr);
    properties->GetComponent<RolePropretyGroup>()->Setup(*role, 5);
    // The skill and its fates in a row.
    engine::Node* skills = place(
        "{\"name\": \"Skills\", \"components\": [" + box(-200, 200, 400, 100) +
        ", {\"type\": \"RoleSkillGroup\", \"references\": {\"skillItem\": \"Skill\", \"fateItems\": "
        "[\"Fate1\", \"Fate2\"], \"skillDetailPoint\": \".\"}}], \"children\": [" +
        icon("Skill", -120, 0, ", {\"type\": \"RoleDetailSkillItem\", \"references\": {\"iconImg\": \"Skill\"}}") +
        ", " + icon("Fate1", 0, 0, ", {\"type\": \"RoleDetailSkillItem\", \"references\": {\"iconImg\": \"Fate1\"}}") +
        ", " +
        icon("Fate2", 120, 0, ", {\"type\": \"RoleDetailSkillItem\", \"references\": {\"iconImg\": \"Fate2\"}}") +
        "]}");
    skills->GetComponent<RoleSkillGroup>()->Setup(*role);
    // A fate row with two of three steps reached.
    engine::Node* fate =
        place("{\"name\": \"Fate\", \"components\": [" + box(-200, -100, 420, 100) +
              ", {\"type\": \"FateDetailItem\", \"references\": {\"icon\": \"Icon\", \"countTxt\": \"Count\", "
              "\"nameTxt\": \"Name\", \"levelList\": [\"P1\", \"P2\", \"P3\"], \"levelListFull\": [\"F1\", "
              "\"F2\", \"F3\"]}}], \"children\": [" +
              icon("Icon", -160, 0) + ", " + text("Name", 0, 20) + ", " + text("Count", 0, -25) + ", " +
              "{\"name\": \"P1\"}, {\"name\": \"P2\"}, {\"name\": \"P3\"}, {\"name\": \"F1\"}, {\"name\": \"F2\"}, "
              "{\"name\": \"F3\"}]}");
    fate->GetComponent<FateDetailItem>()->Setup(*ConfigTables::Get<FateCfg>("Fate_Human"), 5, 1);
    // One frame serves all three panels, so it is taken after the last Setup.
    Settle("role-panels");
    const engine::Rgba8 back{0, 0, 0, 255};
    for (const char* name : names) EXPECT_GT(DrawnOver(*properties->Find(name), back), 60) << name;
    // An 80 x 80 icon covers 6400 pixels at the reference size, so 800 asks for an eighth of it.
    for (const char* name : {"Skill", "Fate1", "Fate2"}) EXPECT_GT(DrawnOver(*skills->Find(name), back), 800) << name;
    // The step nodes P1 to F3 have no components and draw nothing, so only the icon and the two
    // texts are measured.
    for (const char* name : {"Icon", "Name", "Count"}) EXPECT_GT(DrawnOver(*fate->Find(name), back), 60) << name;
}

// The shapes are 16:9, 4:3 and 20:9, which puts the layout through a narrower and a wider screen
// than the reference.
INSTANTIATE_TEST_SUITE_P(Displays, TalentScreensWindow,
                         ::testing::Values(Display{1920, 1080}, Display{1280, 960}, Display{2400, 1080}));

}  // namespace
}  // namespace quillfen
