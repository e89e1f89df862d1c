// The explore map screen over a real explore run: a chapter picked on the
// chapter selection and its whole map walked by taps; the marks of the walked
// path, the current node and the next nodes; where nodes stand; the header;
// the press; and the chapter selection's list and close button.
#include <gtest/gtest.h>

#include "battle/world/RunResource.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "battle/world/BattleData.h"
#include "battle/world/RunEventKeys.h"
#include "config/TextCfg.h"
#include "config/BattleItemCfg.h"
#include "config/TraderInfoCfg.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "explore/map/ExploreMapPainter.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "tests/ui/explore/ExploreMapFixture.h"
#include "core/Localization.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

class ExploreMapScreensTest : public ExploreMapFixture {
protected:
    // Pans the map until the node's item is well inside the view, as a player drags it.
    void BringIntoView(int index) {
        for (int tries = 0; tries < 10; ++tries) {
            const engine::Vector2 at = PointerDriver::CenterOf(Item(index)->GetNode());
            if (at.x > 150.0f && at.x < 1770.0f) return;
            const float by = std::clamp(960.0f - at.x, -1400.0f, 1400.0f);
            pointer->Drag({960.0f, 500.0f}, {960.0f + by, 500.0f}, 6);
            Settle();
        }
        ADD_FAILURE() << "node " << index << " stays out of view";
    }
    void Tap(int index) {
        BringIntoView(index);
        pointer->ClickOn(Item(index)->GetNode());
        Settle();
    }
};

TEST_F(ExploreMapScreensTest, APlayerPicksAChapterAndWalksTheMapNodeByNodeToItsEnd) {
    MakeLobby();
    // No run is saved: the start screen's explore button asks for a chapter.
    StartUI* start = UIManager::Open<StartUI>();
    ASSERT_NE(start, nullptr);
    Settle();
    pointer->ClickOn(start->exploreBtn->GetNode());
    Settle();
    auto* select = UIManager::Get<ChapterSelectUI>();
    ASSERT_NE(select, nullptr);
    engine::Node* card = select->grid->Child(0);
    ASSERT_NE(card, nullptr);
    pointer->ClickOn(*card);
    Settle();
    // The chapter selection's fade out (its backdrop takes taps until it is gone).
    engine_->AdvanceSeconds(0.3);
    ASSERT_NE(battle, nullptr) << "the card started no run";
    EXPECT_EQ(chapterId, ChapterId);
    EXPECT_FALSE(ui_->IsOpen("ChapterSelectUI"));
    EXPECT_FALSE(ui_->IsOpen("StartUI"));
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(Map()->Frame()->ActiveSelf());

    std::vector<int> walked;
    std::set<ExploreEventTypes> kinds;
    std::vector<int> next = FirstLayer();
    bool running = true;
    while (running) {
        SCOPED_TRACE("step " + std::to_string(walked.size()));
        ASSERT_FALSE(next.empty());
        // The screen offers exactly the nodes the run may enter.
        std::vector<int> offered = Map()->MarkedNodeIds();
        std::sort(offered.begin(), offered.end());
        std::sort(next.begin(), next.end());
        ASSERT_EQ(offered, next);
        for (const int n : next) EXPECT_EQ(Look(Item(n)), "can") << n;
        // The deepest choice: the walk goes to the end whatever the lanes do.
        const int to = next.back();
        Tap(to);
        ASSERT_EQ(map->GetCurrentIndex(), to) << "the tap moved nowhere";
        walked.push_back(to);
        const ExploreEventTypes kind = map->GetMap().GetGraph().GetNode(to)->GetEventType();
        kinds.insert(kind);
        // A fight hides the map; a dialog or trader leaves it as it is under its own screen.
        EXPECT_EQ(Map()->Frame()->ActiveSelf(), kind != ExploreEventTypes::Fight);
        running = Play(to);
        if (!running) break;
        EXPECT_TRUE(Map()->Frame()->ActiveSelf());
        EXPECT_EQ(map->GetVisitedPath(), std::vector<std::int32_t>(walked.begin(), walked.end()));
        for (const int n : walked) EXPECT_EQ(Look(Item(n)), "done") << n;
        for (std::size_t i = 1; i < walked.size(); ++i) {
            EXPECT_EQ(EdgeBetween(walked[i - 1], walked[i])->itemImg->Alpha(), 1.0f);
        }
        next = Successors(to);
    }
    EXPECT_TRUE(map->IsAtMapEnd());
    EXPECT_EQ(walked.size(), static_cast<std::size_t>(map->GetMap().GetGraph().GetNode(walked.back())->GetDepth() + 1));
    EXPECT_TRUE(kinds.count(ExploreEventTypes::Fight));
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ExploreMapUI"), 1);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ExploreResultUI"), 1);
    // Nothing went wrong on the screens or in the explore run (the lobby's talents and the
    // board and battle world, which this test leaves out, have their own complaints).
    for (const engine::LogRecord& r : logs.Records()) {
        const bool ours = r.channel == "ui" || r.channel == "explore map" || r.channel == "ExploreMapSystem" ||
                          r.channel == "ExploreMode";
        EXPECT_FALSE(ours && r.level == engine::LogLevel::Error) << r.channel << ": " << r.message;
    }
}

TEST_F(ExploreMapScreensTest, TheMarksFollowTheRunsPosition) {
    StartRun(ChapterId);
    ExploreMapUI* screen = Map();
    ASSERT_NE(screen, nullptr);
    const ExploreMapGraph& graph = map->GetMap().GetGraph();
    const std::vector<int> first = FirstLayer();
    ASSERT_GE(first.size(), 2u);
    // A fresh run: the first layer can be entered, nothing else is marked.
    for (const auto& n : graph.GetNodes()) {
        EXPECT_EQ(Look(Item(n->GetIndex())), n->GetDepth() == 0 ? "can" : "plain");
    }
    EXPECT_TRUE(screen->MarkedEdgeIds().empty());
    const engine::Color plainLine = screen->EdgeItems().begin()->second->itemImg->GetColor();

    // The first move (the event is not played: the test shows the map itself).
    const int a = first.front();
    ASSERT_TRUE(map->MoveToNode(a));
    screen->ShowExploreMap();
    screen->ShowExploreMap();  // twice gives the same marks
    for (const int n : first) {
        if (n != a) {
            EXPECT_EQ(Look(Item(n)), "plain") << n;
        }
    }
    EXPECT_EQ(Look(Item(a)), "done");
    const std::vector<int> fromA = Successors(a);
    for (const int n : fromA) {
        EXPECT_EQ(Look(Item(n)), "can") << n;
        EXPECT_EQ(EdgeBetween(a, n)->itemImg->Alpha(), 1.0f);
    }
    EXPECT_EQ(screen->MarkedNodeIds().size(), fromA.size());

    // A second move: the walked edge stays lit, the others from a go back to half.
    const int b = fromA.back();
    ASSERT_TRUE(map->MoveToNode(b));
    screen->ShowExploreMap();
    const std::vector<int> fromB = Successors(b);
    EXPECT_EQ(EdgeBetween(a, b)->itemImg->Alpha(), 1.0f);
    for (const int n : fromA) {
        if (n == b) continue;
        EXPECT_EQ(EdgeBetween(a, n)->itemImg->Alpha(), 0.5f);
        const bool stillNext = std::count(fromB.begin(), fromB.end(), n) > 0;
        EXPECT_EQ(Look(Item(n)), stillNext ? "can" : "plain") << n;
    }
    // Only the alpha of a line ever changes.
    engine::Color line = EdgeBetween(a, b)->itemImg->GetColor();
    EXPECT_EQ(line.r, plainLine.r);
    EXPECT_EQ(line.g, plainLine.g);
    EXPECT_EQ(Look(Item(a)), "done");
    EXPECT_EQ(Look(Item(b)), "done");
    for (const int n : fromB) EXPECT_EQ(Look(Item(n)), "can") << n;
}

TEST_F(ExploreMapScreensTest, NodesStandByLayerAndLaneWithTheMapsJitter) {
    StartRun(ChapterId);
    ExploreMapUI* screen = Map();
    const ExploreMap& explore = map->GetMap();
    const float frame = engine::RectTransform::Of(screen->Frame())->Height();
    EXPECT_FLOAT_EQ(frame, 1080.0f);
    EXPECT_FLOAT_EQ(screen->LaneSpacing(), (1080.0f - 200.0f) / static_cast<float>(explore.GetLaneCount()));
    int maxDepth = 0;
    // The grid moved by the game's map noise, the same for the same map, the height held between the margins.
    const ExploreMapPainter painter;
    for (const auto& n : explore.GetGraph().GetNodes()) {
        const engine::Vector3 grid{200.0f + 250.0f * static_cast<float>(n->GetDepth()),
                                   n->GetLanePosition() * screen->LaneSpacing() + 150.0f, 0.0f};
        const engine::Vector3 moved = painter.JitterPosition(grid, explore.GetOffset());
        const engine::Vector2 at = engine::RectTransform::Of(&Item(n->GetIndex())->GetNode())->AnchoredPosition();
        EXPECT_FLOAT_EQ(at.x, moved.x) << n->GetIndex();
        EXPECT_FLOAT_EQ(at.y, std::clamp(moved.y, 150.0f, 880.0f)) << n->GetIndex();
        maxDepth = std::max(maxDepth, n->GetDepth());
    }
    EXPECT_FLOAT_EQ(screen->mapContent->Width(), static_cast<float>(maxDepth) * 250.0f + 400.0f);
    EXPECT_EQ(screen->mapContent->AnchoredPosition().x, 0.0f) << "a fresh run keeps the content where it is";
    // Each line runs from node to node, 70 short of each.
    const auto& edge = *explore.GetGraph().GetEdges().begin();
    const ExploreMapEdgeItem* line = screen->EdgeItems().at(edge->GetIndex()).Get();
    EXPECT_EQ(line->StartPos(), screen->GetNodePosition(*explore.GetGraph().GetNode(edge->GetFrom())));
    EXPECT_EQ(line->EndPos(), screen->GetNodePosition(*explore.GetGraph().GetNode(edge->GetTo())));
}

// Walked to its end with taps alone, never dragged: after each node the map brings the player's place, the
// nodes they can enter next and the nodes those lead on to into the view, whole.
TEST_F(ExploreMapScreensTest, TheMapFollowsThePlayerSoTheNextNodesStayInViewWithoutADrag) {
    StartRun(ChapterId);
    ASSERT_NE(Map(), nullptr);
    const auto ScreenRectOf = [](const engine::Node& node) {
        const auto c = engine::RectTransform::Of(&node)->GetWorldCorners();
        return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    const engine::Rect view = ScreenRectOf(*Map()->mapContent->GetNode().Parent());
    std::vector<int> next = FirstLayer();
    for (int step = 0; !next.empty(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Settle();
        for (const int n : next) {
            const engine::Rect r = ScreenRectOf(Item(n)->GetNode());
            EXPECT_TRUE(r.x >= view.x && r.x + r.width <= view.x + view.width)
                << "node " << n << " at x " << r.x << " to " << r.x + r.width << ", the view " << view.x << " to "
                << view.x + view.width;
            for (const int after : Successors(n)) {
                const engine::Rect a = ScreenRectOf(Item(after)->GetNode());
                EXPECT_TRUE(a.x >= view.x && a.x + a.width <= view.x + view.width)
                    << "node " << after << " after the next at x " << a.x << " to " << a.x + a.width << ", the view "
                    << view.x << " to " << view.x + view.width;
            }
        }
        const int to = next.back();
        pointer->ClickOn(Item(to)->GetNode());
        Settle();
        ASSERT_EQ(map->GetCurrentIndex(), to) << "the tap moved nowhere";
        if (!Play(to)) break;
        next = Successors(to);
    }
    EXPECT_TRUE(map->IsAtMapEnd());
}

TEST_F(ExploreMapScreensTest, AResumedRunOpensWithItsCurrentNodeNearTheLeft) {
    StartRun(ChapterId);
    // The run saved on its third node comes back in a new battle scene.
    std::vector<std::int32_t> path;
    int at = FirstLayer().front();
    path.push_back(at);
    for (int step = 0; step < 2; ++step) path.push_back(at = Successors(at).front());
    ExploreData* data = mode->GetExploreData();
    data->curNode = at;
    data->exploredNodes = path;
    SaveFileManager::Instance().Save(*data);
    ui_->Close(ExploreMapUI::ClassName);
    StartRun(ChapterId);
    ASSERT_EQ(map->GetCurrentIndex(), at);
    ExploreMapUI* screen = Map();
    const ExploreMapNode& current = *map->GetMap().GetGraph().GetNode(at);
    const float x = screen->GetNodePosition(current).x;
    // The third layer's place (700 on the grid) moved by the map's noise.
    const engine::Vector3 grid{700.0f, current.GetLanePosition() * screen->LaneSpacing() + 150.0f, 0.0f};
    EXPECT_FLOAT_EQ(x, ExploreMapPainter().JitterPosition(grid, map->GetMap().GetOffset()).x);
    // The opening scroll puts the current node 400 from the content's anchor.
    EXPECT_FLOAT_EQ(screen->mapContent->AnchoredPosition().x, 400.0f - x);
    for (const int n : path) EXPECT_EQ(Look(Item(n)), "done");
}

TEST_F(ExploreMapScreensTest, TheHeaderFollowsTheRunAlsoWhileHidden) {
    // A chapter like the first with an eighth of interest of its own.
    std::ifstream in(SourceDir() / "data" / "Config" / "ChapterCfg.txt");
    std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string row = shipped.substr(0, shipped.find('\n'));
    std::vector<std::string> cells;
    for (std::size_t from = 0;;) {
        const std::size_t bar = row.find('|', from);
        cells.push_back(row.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    cells[0] = "Chapter_T";
    cells[14] = "0.125";
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : "|") + cell;
    SetTable("ChapterCfg", shipped + "\n" + line);
    StartRun("Chapter_T");
    ExploreMapUI* screen = Map();
    RunStats& stats = mode->GetRunStats();
    BattleData* data = mode->GetBattleData();
    ASSERT_NE(data, nullptr);
    screen->HideExploreMap();
    struct Case {
        int level, exp, hp, maxHp, tempMaxHp, coins;
        const char* levelTxt;
        const char* expTxt;
        float expBar;
        const char* hpTxt;
        float hpBar;
    };
    const int l1 = data->ExpLevels.at(1), l2 = data->ExpLevels.at(2);
    const std::string step = std::to_string(l2 - l1);
    const Case cases[] = {
        {2, l1 + 1, 30, 40, 10, 7, "2", nullptr, 1.0f / static_cast<float>(l2 - l1), "30", 0.6f},
        {0, 0, 0, 0, 0, 0, "0", nullptr, 0.0f, "0", 0.0f},  // level 0 measures from 0; no maximum shows 0
        {10, 999, 5, 5, 0, 100, "10", "", 1.0f, "5", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelTxt);
        stats.SetLevel(c.level);
        stats.SetExp(c.exp);
        stats.SetHp(c.hp);
        stats.SetMaxHp(c.maxHp);
        stats.SetTempMaxHP(c.tempMaxHp);
        stats.SetGold(c.coins);
        for (const EventKey<>& key : {RunEventKeys::ExpChanged, RunEventKeys::HpChanged, RunEventKeys::CoinChanged}) {
            EventCenter::Instance().Publish(key);
        }
        EXPECT_EQ(screen->levelTxt->GetText(), c.levelTxt);
        if (c.expTxt) {
            EXPECT_EQ(screen->expTxt->GetText(), c.expTxt);
        }
        EXPECT_NEAR(screen->expSlider->Value(), c.expBar, 1e-5f);
        EXPECT_EQ(screen->hpTxt->GetText(), c.hpTxt);
        EXPECT_NEAR(screen->hpSlider->Value(), c.hpBar, 1e-5f);
        EXPECT_EQ(screen->coinTxt->GetText(), std::to_string(c.coins));
    }
    stats.SetLevel(2);
    stats.SetExp(l1 + 1);
    EventCenter::Instance().Publish(ExploreMapUI::RefreshAllKey);
    EXPECT_EQ(screen->expTxt->GetText(), "1/" + step);

    // Income and interest come with a show: 12.5 % rounds to the even 12.
    stats.SetBaseInterest(0);
    stats.SetTempBattleInterest(0);
    stats.SetGold(24);
    stats.SetMaxInterestIncome(99);
    ASSERT_FLOAT_EQ(mode->GetInterestRate(), 0.125f);
    screen->ShowExploreMap();
    EXPECT_TRUE(screen->Frame()->ActiveSelf());
    EXPECT_EQ(screen->incomeTxt->GetText(), std::to_string(mode->GetBaseIncome()));
    EXPECT_EQ(screen->interestTxt->GetText(), "12%");
    EXPECT_EQ(screen->interestGoleTxt->GetText(), "(3)");

    // While shown, the interest moves with the coins (a fight's pay, a trader's price), and an income bought
    // at a trader shows at once, not only when the map is shown again.
    stats.SetGold(40);
    EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    EXPECT_EQ(screen->interestGoleTxt->GetText(), "(5)");
    const int income = mode->GetBaseIncome();
    mode->ChangeResource(RunResource::Income, 2.0f);
    ASSERT_EQ(mode->GetBaseIncome(), income + 2);
    EXPECT_EQ(screen->incomeTxt->GetText(), std::to_string(income + 2));

    // Closed, it hears nothing more.
    ui_->Close(ExploreMapUI::ClassName);
    Settle();
    stats.SetGold(1);
    EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    EXPECT_EQ(ui_->Get(ExploreMapUI::ClassName), nullptr);
}

TEST_F(ExploreMapScreensTest, APressShrinksOnlyANodeDeeperThanTheCurrentOne) {
    StartRun(ChapterId);
    const int first = FirstLayer().front();
    int deeper = -1;
    for (const auto& n : map->GetMap().GetGraph().GetNodes()) {
        if (n->GetDepth() == 1) deeper = n->GetIndex();
    }
    // Before the first move every node shrinks, but a tap below the first layer moves nowhere.
    engine::Node& item = Item(deeper)->GetNode();
    pointer->PressOn(item);
    engine_->AdvanceSeconds(0.05);
    const float midway = item.LocalScale().x;
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.9f);
    pointer->ReleaseOn(item);
    engine_->AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 1.0f);
    EXPECT_EQ(map->GetCurrentIndex(), -1);
    EXPECT_EQ(Look(Item(deeper)), "plain");

    pointer->ClickOn(Item(first)->GetNode());
    Settle();
    ASSERT_EQ(map->GetCurrentIndex(), first);
    // The current layer and above no longer shrink.
    for (const int n : FirstLayer()) {
        engine::Node& same = Item(n)->GetNode();
        pointer->PressOn(same);
        engine_->AdvanceSeconds(0.2);
        EXPECT_FLOAT_EQ(same.LocalScale().x, 1.0f) << n;
        pointer->ReleaseOn(same);
    }
}

TEST_F(ExploreMapScreensTest, ATapWhileTheEnteredNodeIsPlayedMovesNowhere) {
    StartRun(ChapterId);
    // Walk through fights to the first dialog or trader: its screen leaves the map shown beneath.
    auto fight = [&](int n) { return map->GetMap().GetGraph().GetNode(n)->GetEventType() == ExploreEventTypes::Fight; };
    std::vector<int> next = FirstLayer();
    int event = -1;
    while (event < 0 && !next.empty()) {
        for (const int n : next) {
            if (!fight(n)) event = n;
        }
        if (event >= 0) break;
        const int to = next.front();
        Tap(to);
        ASSERT_TRUE(Play(to));
        next = Successors(to);
    }
    ASSERT_GE(event, 0) << "the map has no dialog or trader";
    Tap(event);
    ASSERT_EQ(map->GetCurrentIndex(), event);
    ASSERT_TRUE(Map()->Frame()->ActiveSelf());
    // The map in sight, the node under way: the settings' leave question says that leaving undoes the node.
    EXPECT_STREQ(SettingUI::ReturnLobbyQuestion(), SettingUI::ExploreNodeReturnLobbyKey);
    const int after = Successors(event).front();
    Tap(after);
    EXPECT_EQ(map->GetCurrentIndex(), event) << "the event was skipped";
    ASSERT_TRUE(Play(event));
    EXPECT_STREQ(SettingUI::ReturnLobbyQuestion(), SettingUI::MapReturnLobbyKey);
    Tap(after);
    EXPECT_EQ(map->GetCurrentIndex(), after);
}

TEST_F(ExploreMapScreensTest, ATapOnANodeTheRunCannotEnterSaysWhyAndMovesNowhere) {
    StartRun(ChapterId);
    const auto lastTip = [&]() -> std::string {
        std::string text;
        for (TipMessageUI* tip : ui_->CanvasRoot()->GetComponentsInChildren<TipMessageUI>()) {
            if (tip->msgTxt && tip->GetNode().ActiveInHierarchy()) text = tip->msgTxt->GetText();
        }
        return text;
    };
    const auto depthOf = [&](int n) { return map->GetMap().GetGraph().GetNode(n)->GetDepth(); };
    const std::vector<int> first = FirstLayer();
    ASSERT_GE(first.size(), 2u);
    // Before the first step only the first layer can be entered.
    const int deeper = Successors(first.front()).front();
    Tap(deeper);
    EXPECT_EQ(map->GetCurrentIndex(), -1);
    EXPECT_EQ(lastTip(), Localization::GetText("UI_Map_StartHere"));

    const int at = first.front();
    Tap(at);
    ASSERT_EQ(map->GetCurrentIndex(), at);
    ASSERT_TRUE(Play(at));
    // Another node of the same layer is not joined to the current one; the current one was walked.
    Tap(first.back());
    EXPECT_EQ(map->GetCurrentIndex(), at);
    EXPECT_EQ(lastTip(), Localization::GetText("UI_Map_Unreachable"));
    Tap(at);
    EXPECT_EQ(map->GetCurrentIndex(), at);
    EXPECT_EQ(lastTip(), Localization::GetText("UI_Map_Visited"));
    // A node it may enter still takes the tap.
    const int next = Successors(at).front();
    EXPECT_EQ(depthOf(next), 1);
    Tap(next);
    EXPECT_EQ(map->GetCurrentIndex(), next);
}

TEST_F(ExploreMapScreensTest, TheSettingsButtonOpensTheSettingsOverTheMap) {
    StartRun(ChapterId);
    pointer->ClickOn(Map()->settingBtn->GetNode());
    Settle();
    EXPECT_TRUE(ui_->IsOpen("SettingUI"));
    EXPECT_TRUE(Map()->Frame()->ActiveSelf());
}

TEST_F(ExploreMapScreensTest, ALineRunsFromNodeToNodeClearOfBoth) {
    StartRun(ChapterId);
    ExploreMapEdgeItem* line = Map()->EdgeItems().begin()->second.Get();
    ExploreMapEdgeItem* other = std::next(Map()->EdgeItems().begin())->second.Get();
    ASSERT_NE(line->LineMaterial(), nullptr);
    EXPECT_NE(line->LineMaterial(), other->LineMaterial()) << "every line has its own material";
    EXPECT_EQ(line->itemImg->GetMaterial(), line->LineMaterial());
    struct Case {
        engine::Vector3 from, to;
        engine::Vector2 at;
        float width, angle;
    };
    const Case cases[] = {
        {{0, 0, 0}, {300, 0, 0}, {70, 0}, 160, 0},    {{0, 0, 0}, {0, 300, 0}, {0, 70}, 160, 90},
        {{0, 300, 0}, {0, 0, 0}, {0, 230}, 160, -90}, {{300, 0, 0}, {0, 0, 0}, {230, 0}, 160, 180},
        {{0, 0, 0}, {100, 0, 0}, {70, 0}, 0, 0},  // too close for a line: none shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        line->SetPosition(c.from, c.to);
        engine::RectTransform& rect = line->itemImg->GetRectTransform();
        EXPECT_NEAR(rect.AnchoredPosition().x, c.at.x, 1e-3f);
        EXPECT_NEAR(rect.AnchoredPosition().y, c.at.y, 1e-3f);
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, 6.0f);
        const engine::Vector3 turned = line->GetNode().LocalRotation() * engine::Vector3{1, 0, 0};
        EXPECT_NEAR(turned.x, std::cos(c.angle / 57.29578f), 1e-4f);
        EXPECT_NEAR(turned.y, std::sin(c.angle / 57.29578f), 1e-4f);
        EXPECT_FLOAT_EQ(line->LineMaterial()->GetFloat("_Length"), c.width / 20.0f);
        EXPECT_EQ(line->StartPos(), c.from);
        EXPECT_EQ(line->EndPos(), c.to);
    }
    line->SetCanExplore();
    const engine::Color lit = line->itemImg->GetColor();
    line->SetExplored();
    EXPECT_EQ(line->itemImg->GetColor().a, lit.a);
    line->ResetIcon();
    EXPECT_EQ(line->itemImg->GetColor().a, 0.5f);
    EXPECT_EQ(line->itemImg->GetColor().r, lit.r);
}

TEST_F(ExploreMapScreensTest, ANodeShowsItsKindUntilItIsWalked) {
    StartRun(ChapterId);
    ExploreMapNodeItem* item = Item(FirstLayer().front());
    auto node = std::make_shared<ExploreMapNode>(0.0f, 1);
    struct Case {
        ExploreEventTypes type;
        std::string id;
        bool hidden;
        const char* icon;
        const char* name;
    };
    std::string itemRow, equipRow, roleRow;
    for (const TraderInfoCfg* row : ConfigTables::GetAll<TraderInfoCfg>()) {
        if (row && row->type == TraderTypes::Item && itemRow.empty()) itemRow = row->id;
        if (row && row->type == TraderTypes::Equip && equipRow.empty()) equipRow = row->id;
        if (row && row->type == TraderTypes::Role && roleRow.empty()) roleRow = row->id;
    }
    // The shipped traders of roles (the Recruiter) are of the role kind: the map names roles, not items.
    ASSERT_FALSE(roleRow.empty()) << "a shipped trader sells roles";
    for (const TraderInfoCfg* row : ConfigTables::GetAll<TraderInfoCfg>()) {
        bool roles = !row->itemIds.empty();
        for (const std::string& id : row->itemIds) {
            const BattleItemCfg* good = ConfigTables::Get<BattleItemCfg>(id);
            roles = roles && good && good->type == BattleItemType::Role;
        }
        node->SetEventType(ExploreEventTypes::Trader);
        node->SetEventId(row->id);
        node->SetHidden(false);
        EXPECT_EQ(ExploreMapNodeItem::KindOf(*node).nameKey == "UI_Map_RoleTrader", roles) << row->id;
    }
    const Case cases[] = {
        {ExploreEventTypes::Trader, itemRow, true, "level_map_icon_unknown", "UI_UnknownEvent"},
        {ExploreEventTypes::Trader, itemRow, false, "level_map_icon_merchant", "UI_Map_ItemTrader"},
        {ExploreEventTypes::Trader, equipRow, false, "level_map_icon_merchant02", "UI_Map_EquipTrader"},
        {ExploreEventTypes::Trader, roleRow, false, "level_map_icon_merchant03", "UI_Map_RoleTrader"},
        {ExploreEventTypes::Fight, "", false, "level_map_icon_enemy", "UI_Map_NormalBattle"},
        {ExploreEventTypes::Dialog, "", false, "level_map_icon_conversation", "UI_Map_Dialogue"},
        {ExploreEventTypes::Dialog, "", true, "level_map_icon_unknown", "UI_UnknownEvent"},
    };
    const std::map<std::string, std::string> selected = {
        {"level_map_icon_unknown", "level_map_icon_unknown_select"},
        {"level_map_icon_merchant", "level_map_icon_merchant_select"},
        {"level_map_icon_merchant02", "level_map_icon_merchant_select02"},
        {"level_map_icon_merchant03", "level_map_icon_merchant_select03"},
        {"level_map_icon_enemy", "level_map_icon_enemy_select"},
        {"level_map_icon_conversation", "level_map_icon_conversation_select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.hidden ? " hidden" : ""));
        node->SetEventType(c.type);
        node->SetEventId(c.id);
        node->SetHidden(c.hidden);
        item->ResetIcon();
        item->iconImg->GetRectTransform().SetSizeDelta({77, 77});
        item->Setup(node);
        EXPECT_EQ(item->iconImg->Sprite().name, c.icon);
        EXPECT_EQ(item->iconName->GetText(), "T(" + std::string(c.name) + ")");
        EXPECT_FALSE(item->iconName->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(item->iconImg->GetRectTransform().SizeDelta().x, 77.0f) << "Setup keeps the size";
        item->SetCanExplore();
        EXPECT_EQ(item->iconImg->Sprite().name, selected.at(c.icon));
        EXPECT_TRUE(item->iconName->GetNode().ActiveSelf());
        item->SetExplored();
        EXPECT_EQ(Look(item), "done");
        EXPECT_TRUE(item->iconName->GetNode().ActiveSelf()) << "the name stays until the next reset";
        item->ResetIcon();
        item->SetCurrent();
        EXPECT_EQ(Look(item), "done");
    }

    // The legend names every kind by the picture its plain nodes show, and lies below every node.
    engine::Node* legend = Map()->Frame()->FindChild("Legend");
    ASSERT_NE(legend, nullptr);
    std::map<std::string, std::string> named;
    for (int i = 0; i < 6; ++i) {
        const engine::Node* icon = legend->FindChild("Icon" + std::to_string(i));
        const engine::Node* name = legend->FindChild("Name" + std::to_string(i));
        ASSERT_TRUE(icon && name) << i;
        named[icon->GetComponent<engine::Image>()->Sprite().name] = name->GetComponent<engine::Text>()->GetText();
    }
    for (const Case& c : cases) EXPECT_EQ(named[c.icon], "T(" + std::string(c.name) + ")") << c.icon;
    const float legendTop = engine::RectTransform::Of(legend)->GetWorldCorners()[1].y;
    for (const auto& [index, ref] : Map()->NodeItems()) {
        const auto corners = engine::RectTransform::Of(&ref->GetNode())->GetWorldCorners();
        EXPECT_GT(std::min(corners[0].y, corners[1].y), legendTop) << "node " << index;
        // So does the node's name, whole at its two lines, on the bottom lane too: the legend is drawn over it.
        const auto name = engine::RectTransform::Of(&ref->iconName->GetNode())->GetWorldCorners();
        EXPECT_GE(std::min(name[0].y, name[1].y), legendTop) << "the name of node " << index;
    }
}

TEST_F(ExploreMapScreensTest, TheChapterSelectionListsEveryChapterAndClosesAlone) {
    MakeLobby();
    ASSERT_NE(UIManager::Open<StartUI>(), nullptr);
    ASSERT_NE(ui_->Open("ChapterSelectUI"), nullptr);
    Settle();
    auto* select = UIManager::Get<ChapterSelectUI>();
    const std::vector<ChapterCfg*>& rows = ConfigTables::GetAll<ChapterCfg>();
    ASSERT_EQ(select->grid->ChildCount(), rows.size());
    std::set<ChapterState> shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* card = select->grid->Child(i)->GetComponent<ChapterSelectItem>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->GetNode().ActiveSelf());
        EXPECT_EQ(card->nameTxt->GetText(), "T(" + rows[i]->name + ")");
        // The card's fixed labels came with the copy.
        const engine::Text* lock = card->lockedGroup->FindChild("Label")->GetComponent<engine::Text>();
        EXPECT_EQ(card->State() == ChapterState::New, card->newTxt->GetNode().ActiveInHierarchy());
        if (card->State() == ChapterState::New) {
            EXPECT_EQ(card->newTxt->GetText(), "T(UI_Chapter_New)");
        }
        if (card->State() == ChapterState::Locked) {
            EXPECT_EQ(lock->GetText(), "T(UI_Lock)");
        }
        shown.insert(card->State());
    }
    EXPECT_TRUE(shown.count(ChapterState::New) && shown.count(ChapterState::Locked)) << "a new player's chapters";
    EXPECT_FALSE(select->itemTmpl->GetNode().ActiveSelf());
    pointer->ClickOn(select->closeBtn->GetNode());
    Settle();
    EXPECT_FALSE(ui_->IsOpen("ChapterSelectUI"));
    EXPECT_TRUE(ui_->IsOpen("StartUI"));
    EXPECT_EQ(battle, nullptr) << "closing starts nothing";
}

TEST_F(ExploreMapScreensTest, AnEmptyChapterTableGivesAnEmptyList) {
    SetTable("ChapterCfg", "");
    ASSERT_NE(ui_->Open("ChapterSelectUI"), nullptr);
    Settle();
    auto* select = UIManager::Get<ChapterSelectUI>();
    EXPECT_EQ(select->grid->ChildCount(), 0u);
    pointer->ClickOn(select->closeBtn->GetNode());
    Settle();
    EXPECT_FALSE(ui_->IsOpen("ChapterSelectUI"));
}

TEST_F(ExploreMapScreensTest, BothScreensFitEachDisplay) {
    MakeLobby();
    struct Display {
        int width, height;
    };
    for (const Display d : {Display{1920, 1080}, Display{1280, 960}, Display{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(d.width) + " x " + std::to_string(d.height));
        SetResolution(d.width, d.height);
        // As the UI manager chooses at the start of a game on that display.
        ui_->CanvasRoot()->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(
            static_cast<float>(d.width) / static_cast<float>(d.height) < 1.5f ? 0.0f : 1.0f);
        engine::Canvas::UpdateCanvases();
        std::filesystem::remove_all(folder);
        SaveFileManager::Instance().Init(folder, "device-test");
        StartRun(ChapterId);
        ExploreMapUI* screen = Map();
        ASSERT_NE(screen, nullptr);
        auto inside = [&](const engine::Component& widget) {
            const auto c = engine::RectTransform::Of(&widget.GetNode())->GetWorldCorners();
            return c[0].x >= -0.5f && c[0].y >= -0.5f && c[2].x <= d.width + 0.5f && c[2].y <= d.height + 0.5f;
        };
        for (const engine::Text* t : screen->GetNode().GetComponentsInChildren<engine::Text>()) {
            if (t->GetNode().IsChildOf(&screen->mapContent->GetNode())) continue;
            EXPECT_TRUE(inside(*t)) << t->GetNode().Path();
        }
        EXPECT_TRUE(inside(*screen->settingBtn.Get()));
        // The nodes keep below the header and above the bottom margin of the frame's height.
        const float height = engine::RectTransform::Of(screen->Frame())->Height();
        EXPECT_FLOAT_EQ(screen->LaneSpacing(), (height - 200.0f) / static_cast<float>(map->GetMap().GetLaneCount()));
        for (const auto& [index, item] : screen->NodeItems()) {
            const float y = engine::RectTransform::Of(&item->GetNode())->AnchoredPosition().y;
            EXPECT_GE(y, 150.0f) << index;
            EXPECT_LE(y, height - 200.0f) << index;
        }
        ui_->Close(ExploreMapUI::ClassName);
        auto* select = dynamic_cast<ChapterSelectUI*>(ui_->Open("ChapterSelectUI"));
        ASSERT_NE(select, nullptr);
        Settle();
        EXPECT_TRUE(inside(*engine::RectTransform::Of(select->Frame())));
        for (std::size_t i = 0; i < select->grid->ChildCount(); ++i) {
            EXPECT_TRUE(inside(*select->grid->Child(i)->GetComponent<ChapterSelectItem>())) << i;
        }
        ui_->Close("ChapterSelectUI");
        engine_->AdvanceSeconds(0.3);
    }
}

// The map of a started run and the chapter selection, in the game's own texts in English and in the longest
// languages, at the game's fonts and every window size (the map laid out for each, as a run started on it):
// nothing is cut, overlaps or leaves the window, and every text reads large enough.
TEST_F(ExploreMapScreensTest, TheMapAndTheChaptersReadWholeInEveryLongLanguage) {
    const test::ScopedGameFonts fonts;
    MakeLobby();
    std::vector<std::string> faults;
    const auto add = [&faults](std::vector<std::string> found) {
        for (std::string& fault : found) faults.push_back(std::move(fault));
    };
    for (const TextLanguage language : test::kLongTextLanguages) {
        test::UseTextRowsIn<TextCfg>(language);
        for (const test::LayoutCheck::Size size : test::LayoutCheck::Sizes) {
            const std::string where = test::LanguageName(language) + " " + std::to_string(size.width);
            const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
            SetResolution(size.width, size.height);
            engine::Canvas::UpdateCanvases();
            std::filesystem::remove_all(folder);
            SaveFileManager::Instance().Init(folder, "device-test");
            StartRun(ChapterId);
            engine_->AdvanceSeconds(0.5);
            ExploreMapUI* screen = Map();
            ASSERT_NE(screen, nullptr);
            add(test::LayoutCheck::Faults("map " + where, width, height));
            add(test::LayoutCheck::SmallTexts("map " + where, screen->GetNode(), height));
            ui_->Close(ExploreMapUI::ClassName);
            engine_->AdvanceSeconds(0.3);
            auto* select = dynamic_cast<ChapterSelectUI*>(ui_->Open("ChapterSelectUI"));
            ASSERT_NE(select, nullptr);
            engine_->AdvanceSeconds(0.5);
            Settle();
            add(test::LayoutCheck::Faults("chapters " + where, width, height));
            add(test::LayoutCheck::SmallTexts("chapters " + where, select->GetNode(), height));
            ui_->Close("ChapterSelectUI");
            engine_->AdvanceSeconds(0.3);
        }
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

TEST_F(ExploreMapScreensTest, TheMapStandsAboveTheBattlesOwnScreensWhenShown) {
    // The battle opens its HUD in the same frame, right after the run opened the map.
    StartRun(ChapterId, false);
    ASSERT_NE(ui_->Open("PlayerStatusUI"), nullptr);
    Settle();
    EXPECT_GT(Order("ExploreMapUI"), Order("PlayerStatusUI"));
    // A fight hides the map; a screen that came up meanwhile goes beneath it at the next show.
    ExploreMapUI::HideOpenMap();
    ui_->Close("PlayerStatusUI");
    ASSERT_NE(ui_->Open("PlayerStatusUI"), nullptr);
    EXPECT_LT(Order("ExploreMapUI"), Order("PlayerStatusUI"));
    ExploreMapUI::ShowOpenMap();
    EXPECT_TRUE(Map()->Frame()->ActiveSelf());
    EXPECT_GT(Order("ExploreMapUI"), Order("PlayerStatusUI"));
}

}  // namespace
}  // namespace quillfen::test
