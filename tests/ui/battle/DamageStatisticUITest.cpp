// The damage panel in a running battle scene: it hears the hits of the
// player's side, lists them best first within half a second, folds for the
// shop phase, clears and unfolds for each countdown, and keeps the player's
// fold choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/role/RoleEventKeys.h"
#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundWaitState.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "support/PointerDriver.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/DamageStatisticUI.h"

namespace quillfen::test {
namespace {

class DamageStatisticUITest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        BattleInfoPanelPrefabTypes::Register();
        StartBattle();
        ASSERT_TRUE(StepUntil<RoundWaitState>());
        panel = UIManager::Get<DamageStatisticUI>();
        ASSERT_NE(panel, nullptr) << "the battle scene opens the damage panel";
    }
    std::shared_ptr<RoleEntity> Role(Camp camp, const std::string& row = "Pup_1") {
        auto role = MakeRole(row);
        role->SetCamp(camp);
        made.push_back(role);
        return role;
    }
    static void Hit(const std::shared_ptr<RoleEntity>& attacker, float amount) {
        EventCenter::Instance().Publish(RoleEventKeys::DamageDealt, attacker, amount);
    }
    static void Countdown() { EventCenter::Instance().Publish(EventIds::FightCountdown); }
    static void ShopPhase() { EventCenter::Instance().Publish(RoundEventKeys::RoundWaitStarted); }
    // What the player reads: one "name|stars|value|bar" line per shown row.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const auto& ref : panel->Rows()) {
            const DamageStatisticItem* row = ref.Get();
            if (!row || !row->GetNode().ActiveSelf()) continue;
            int stars = 0;
            for (const auto& star : row->starList) stars += star.Get() && star.Get()->ActiveSelf() ? 1 : 0;
            char bar[16];
            std::snprintf(bar, sizeof bar, "%.2f", row->slider->Value());
            lines.push_back(row->nameTxt->GetText() + "|" + std::to_string(stars) + "|" + row->valueTxt->GetText() +
                            "|" + bar);
        }
        return lines;
    }
    std::string Name(const std::shared_ptr<RoleEntity>& role) const { return "T(" + role->GetCfg().name + ")"; }

    DamageStatisticUI* panel = nullptr;
    std::vector<std::shared_ptr<RoleEntity>> made;
};

TEST_F(DamageStatisticUITest, FollowsTheRoundsOfARunningFight) {
    EXPECT_EQ(panel->CurrentState(), "Fade") << "the shop phase folds the panel";
    EXPECT_TRUE(panel->WantOpen());
    world->StartBattle();
    ASSERT_TRUE(world->GetStateMachine().IsInState<RoundCountdownState>());
    EXPECT_EQ(panel->CurrentState(), "Open") << "the countdown unfolds it";
    EXPECT_TRUE(Shown().empty());

    auto pup = Role(Camp::Player);
    auto foe = Role(Camp::Monster);
    Hit(pup, 40.0f);
    Hit(foe, 500.0f);
    EXPECT_TRUE(Shown().empty()) << "rows follow in the frame, not inside the hit";
    Step(20);
    EXPECT_EQ(Shown(), std::vector<std::string>{Name(pup) + "|1|40|1.00"}) << "enemy damage is never listed";
}

TEST_F(DamageStatisticUITest, RowsBestFirstTiesInFirstHitOrderBarsAgainstTheBest) {
    Countdown();
    auto a = Role(Camp::Player);
    auto b = Role(Camp::None);
    auto c = Role(Camp::Player);
    Hit(c, 10.0f);
    Hit(a, 25.0f);
    Hit(b, 25.0f);
    Hit(a, 25.0f);
    Hit(b, 25.9f);  // 50.9 shows and measures as 50
    Step(20);
    const std::string n = Name(a);  // one row makes all three: two roles of one row are two rows
    EXPECT_EQ(Shown(), (std::vector<std::string>{n + "|1|50|1.00", n + "|1|50|1.00", n + "|1|10|0.20"}));
    // A tie keeps the role that hit first on top: a (first hit before b) then b.
    Hit(c, 45.0f);
    Step(20);
    EXPECT_EQ(Shown()[0], n + "|1|55|1.00");
    EXPECT_EQ(Shown()[2], n + "|1|50|0.91");
    for (int i = 0; i < 5; ++i) {
        Step(20);
        EXPECT_EQ(Shown().size(), 3u);
    }

    // The countdown hides every row at once; they come back with the next fight's hits.
    Countdown();
    EXPECT_TRUE(Shown().empty());
    Step(20);
    EXPECT_TRUE(Shown().empty()) << "a fight without damage shows no rows";
    Hit(b, 3.0f);
    Step(20);
    EXPECT_EQ(Shown(), std::vector<std::string>{n + "|1|3|1.00"});
}

// Every shipped role's name in the long languages, at the game's fonts, nine rows at a time with six-digit
// totals: each row reads its role's whole name (two Goblin roles are told apart, not both "Goblin"), and its
// bar stays clear of its number.
TEST_F(DamageStatisticUITest, EachRowReadsItsRolesWholeNameAndItsBarStaysClearOfItsNumber) {
    const ScopedGameFonts fonts;
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::filesystem::path(source) / "data" / "Config" / "TextCfg.txt");
    ASSERT_TRUE(in);
    // The role names of the text table, by language column (English, Russian, Vietnamese).
    std::vector<std::vector<std::string>> names(3);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1) {
            cells.push_back(line.substr(from, bar - from));
        }
        cells.push_back(line.substr(from));
        const std::string& key = cells[0];
        if (cells.size() < 5 || key.rfind("Role_", 0) != 0 || key.size() < 5 || key.substr(key.size() - 5) != "_Name") {
            continue;
        }
        for (std::size_t column = 0; column < 3; ++column) names[column].push_back(cells[column + 2]);
    }
    ASSERT_GT(names[0].size(), 10u);
    // The name a role gets is read when its first row is made: each role made reads the one set before it.
    static std::string told;
    Localization::SetTextRows({[] {}, [](std::string_view, TextLanguage) -> const std::string* { return &told; }});
    const auto screenRect = [](const engine::Node& node) {
        const auto c = engine::RectTransform::Of(&node)->GetWorldCorners();
        return engine::Rect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x),
                            std::abs(c[2].y - c[0].y)};
    };
    std::vector<std::string> faults;
    for (const auto& language : names) {
        for (std::size_t first = 0; first < language.size(); first += 9) {
            Countdown();
            std::vector<std::string> shown;
            for (std::size_t i = first; i < language.size() && i < first + 9; ++i) {
                told = language[i];
                Hit(Role(Camp::Player), 654321.0f - static_cast<float>(i));
                Step(20);
                shown.push_back(language[i]);
            }
            engine::Canvas::UpdateCanvases();
            for (std::string& fault : LayoutCheck::Faults("damages", 1920.0f, 1080.0f)) {
                if (fault.find("DamageStatisticUI") != std::string::npos) faults.push_back(std::move(fault));
            }
            std::size_t row = 0;
            for (const auto& ref : panel->Rows()) {
                const DamageStatisticItem* item = ref.Get();
                if (!item || !item->GetNode().ActiveSelf()) continue;
                EXPECT_EQ(item->nameTxt->GetText(), shown[row]) << "row " << row;
                ++row;
                const engine::Rect bar = screenRect(item->slider->GetNode());
                const engine::Rect value = screenRect(item->valueTxt->GetNode());
                const bool meet = bar.x < value.x + value.width && value.x < bar.x + bar.width &&
                                  bar.y < value.y + value.height && value.y < bar.y + bar.height;
                if (meet) faults.push_back(item->nameTxt->GetText() + ": the bar runs under the number");
            }
            EXPECT_EQ(row, shown.size());
        }
    }
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Listed(faults);
}

TEST_F(DamageStatisticUITest, TotalsBelowOneAndLargeTotals) {
    struct Case {
        float best, other;
        std::vector<std::string> bars;  // "value|bar" of both rows
    } cases[] = {
        {0.6f, 0.2f, {"0|0.00", "0|0.00"}},  // nothing to measure against: empty bars, no 0/0
        {1.0f, 0.4f, {"1|1.00", "0|0.00"}},
        {1234.9f, 617.0f, {"1234|1.00", "617|0.50"}},
        {12345678.0f, 0.0f, {"1.234568e+07|1.00", "0|0.00"}},
    };
    for (const Case& c : cases) {
        Countdown();
        Hit(Role(Camp::Player), c.best);
        Hit(Role(Camp::Player), c.other);
        Step(20);
        std::vector<std::string> got;
        for (const std::string& line : Shown()) got.push_back(line.substr(line.find('|', line.find('|') + 1) + 1));
        EXPECT_EQ(got, c.bars) << c.best;
        // Each row holds the whole number it shows.
        ASSERT_GE(panel->Rows().size(), 2u);
        EXPECT_EQ(panel->Rows()[0]->CurValue(), std::trunc(c.best)) << c.best;
        EXPECT_EQ(panel->Rows()[1]->CurValue(), std::trunc(c.other)) << c.best;
    }
}

TEST_F(DamageStatisticUITest, EachRowSitsInTheFrameBelowTheOneBeforeAndFillsItsBarToTheFraction) {
    Countdown();
    // Before the fight's first hit the frame has no height (no empty box at the board's side); then it is as tall
    // as its rows.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->Frame())->SizeDelta().y, 0.0f);
    const float totals[] = {80.0f, 40.0f, 20.0f};
    for (const float total : totals) Hit(Role(Camp::Player), total);
    Step(20);
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->Frame())->SizeDelta().y,
                    3 * DamageStatisticUI::RowSpacing + DamageStatisticUI::FramePadding);
    engine::Canvas::UpdateCanvases();
    const auto frame = engine::RectTransform::Of(panel->Frame())->GetWorldCorners();
    float lastTop = frame[1].y + 1.0f;
    for (std::size_t i = 0; i < 3; ++i) {
        const DamageStatisticItem* row = panel->Rows()[i].Get();
        ASSERT_NE(row, nullptr);
        // Corners: lower left, upper left, upper right, lower right.
        const auto place = engine::RectTransform::Of(row->NodePtr())->GetWorldCorners();
        EXPECT_GE(place[0].x, frame[0].x - 0.5f) << "row " << i << " starts inside the frame";
        EXPECT_LE(place[2].x, frame[2].x + 0.5f) << "row " << i << " ends inside the frame";
        EXPECT_LE(place[1].y, lastTop) << "row " << i << " lies below the row before";
        EXPECT_GE(place[0].y, frame[0].y - 0.5f) << "row " << i;
        lastTop = place[0].y + 0.5f;
        // The fill runs from the bar's left end to the row's share of the best total.
        ASSERT_NE(row->fillRect.Get(), nullptr);
        EXPECT_EQ(row->slider->FillRect(), row->fillRect.Get()) << "row " << i;
        const float share = totals[i] / totals[0];
        EXPECT_FLOAT_EQ(row->fillRect->AnchorMax().x, share) << "row " << i;
        const auto bar = engine::RectTransform::Of(row->slider->NodePtr())->GetWorldCorners();
        const auto fill = row->fillRect->GetWorldCorners();
        EXPECT_NEAR(fill[0].x, bar[0].x, 0.5f);
        EXPECT_NEAR(fill[2].x - fill[0].x, (bar[2].x - bar[0].x) * share, 0.5f) << "row " << i;
    }
}

TEST_F(DamageStatisticUITest, ShowsAtMostMaxShowCountRows) {
    Countdown();
    std::vector<std::shared_ptr<RoleEntity>> roles;
    for (int i = 0; i < panel->maxShowCount + 2; ++i) {
        roles.push_back(Role(Camp::Player));
        Hit(roles.back(), 100.0f + static_cast<float>(i));
    }
    Step(20);
    ASSERT_EQ(static_cast<int>(Shown().size()), panel->maxShowCount);
    EXPECT_EQ(Shown().back().substr(Shown().back().find('|', Shown().back().find('|') + 1) + 1, 3), "102");
    Hit(roles[0], 500.0f);  // the weakest climbs to the top
    Step(20);
    EXPECT_EQ(Shown().front().substr(Shown().front().find('|', Shown().front().find('|') + 1) + 1, 3), "600");
    EXPECT_EQ(static_cast<int>(Shown().size()), panel->maxShowCount);
}

TEST_F(DamageStatisticUITest, ButtonsKeepThePlayersChoiceOverTheRounds) {
    PointerDriver pointer;
    engine::Node& openBtn = panel->openBtn->GetNode();
    engine::Node& fadeBtn = panel->fadeBtn->GetNode();
    ASSERT_EQ(panel->CurrentState(), "Fade");
    EXPECT_TRUE(openBtn.ActiveSelf());
    EXPECT_FALSE(fadeBtn.ActiveSelf());
    pointer.ClickOn(openBtn);
    EXPECT_EQ(panel->CurrentState(), "Open");
    EXPECT_TRUE(panel->Frame()->ActiveSelf());
    EXPECT_TRUE(fadeBtn.ActiveSelf());
    pointer.ClickOn(fadeBtn);
    EXPECT_EQ(panel->CurrentState(), "Fade");
    EXPECT_FALSE(panel->WantOpen());
    EXPECT_FALSE(panel->Frame()->ActiveSelf());
    Countdown();
    EXPECT_EQ(panel->CurrentState(), "Fade") << "a countdown leaves a panel the player folded folded";
    pointer.ClickOn(openBtn);
    EXPECT_TRUE(panel->WantOpen());
    ShopPhase();
    EXPECT_EQ(panel->CurrentState(), "Fade") << "the shop phase folds it";
    EXPECT_TRUE(panel->WantOpen()) << "without changing the player's choice";
    Countdown();
    EXPECT_EQ(panel->CurrentState(), "Open");
    // Clicking the open button of an open panel does nothing.
    panel->BtnClickOpen();
    EXPECT_EQ(panel->CurrentState(), "Open");
}

}  // namespace
}  // namespace quillfen::test
