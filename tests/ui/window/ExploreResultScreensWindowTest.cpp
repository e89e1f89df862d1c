// The explore run's result and trader screens in a real window (a private X
// server), from their shipped templates, at the 1920 x 1080 reference and at
// 1280 x 960, 2400 x 1080 and 960 x 540: the explore result with settled reward
// lines and a dropped card, the endless result with its waves, bonus and board,
// and the trader with its goods. The frame read back shows every text and image
// the screen filled drawn where its widget lies, no block of the results over
// another's parts; the result labels hold their text in every language.

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "battle/role/BattleRuntime.h"
#include "config/TextCfg.h"
#include "config/TraderInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "core/SystemContainer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "explore/map/ExploreEventPool.h"
#include "explore/map/ExploreRecordSystem.h"
#include "run/modes/EndlessData.h"
#include "run/modes/EndlessRecordSystem.h"
#include "run/modes/ExploreData.h"
#include "support/GameTexts.h"
#include "support/SdlWindowFixture.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreResultPrefabTypes.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/TraderUI.h"
#include "ui/home/RewardLevelTxt.h"
#include "ui/roles/ResultStatisticsGroup.h"
#include "ui/roles/RoleChipView.h"
#include "ui/roles/RoleStarView.h"
#include "ui/shop/TraderItem.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/UITextBinder.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

using engine::Rect;
using engine::Rgba8;

struct Display {
    int width, height;
};

class ExploreResultScreensWindow : public test::SdlWindowFixture, public ::testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        ExploreResultPrefabTypes::Register();
        installed_ = true;
        host_ = test::StartScreenAssets(engine_->Scenes());
        test::UseTestTexts(texts_);
        texts_["UI_EndlessReward_ExploreGemPerc"] = "Chapter star bonus x{0}";
        canvas_ = scene_->CreateRoot("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        // Scaled to the reference as the game's UI root scales it.
        auto* scaler = canvas_->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1920, 1080});
        scaler->SetMatchWidthOrHeight(static_cast<float>(width_) / static_cast<float>(height_) < 1.5f ? 0.0f : 1.0f);
        engine::Canvas::UpdateCanvases();
        running_.emplace(systems_);
    }
    void TearDown() override {
        running_.reset();
        Localization::SetTextRows({});
        if (installed_) {
            engine::TweenManager::Shared().KillAll();
            engine::TweenManager::Uninstall();
        }
        SdlWindowFixture::TearDown();
    }

    template <class Screen>
    Screen* Open(const std::string& path) {
        screen_ = test::PlaceShipped(*canvas_, path);
        return screen_ ? screen_->GetComponent<Screen>() : nullptr;
    }
    // Past the entrance (3 s), then the frame.
    void Render(const std::string& name) {
        for (int i = 0; i < 8; ++i) {
            clock_->Advance(0.4);
            engine_->RunFrame();
        }
        frame_ = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
            frame_.SavePng(std::string(dir) + "/explore-" + name + "-" + std::to_string(width_) + ".png");
        }
    }
    // The widget's rectangle in screen pixels.
    Rect RectOf(const engine::Component& widget) const { return test::ScreenRectOf(widget.GetNode()); }
    // A text or image is drawn: it lies inside the window and enough of its rectangle differs from what lies behind.
    void ExpectDrawn(const engine::Component* widget, Rgba8 behind, const std::string& what, int atLeast = 40) {
        ASSERT_NE(widget, nullptr) << what;
        EXPECT_TRUE(widget->GetNode().ActiveInHierarchy()) << what;
        const Rect r = RectOf(*widget);
        EXPECT_GE(r.x, -1.0f) << what;
        EXPECT_GE(r.y, -1.0f) << what;
        EXPECT_LE(r.x + r.width, static_cast<float>(width_) + 1.0f) << what;
        EXPECT_LE(r.y + r.height, static_cast<float>(height_) + 1.0f) << what;
        EXPECT_GE(frame_.CountDifferent(r, behind, 40), atLeast) << what;
    }
    void ExpectText(const engine::ComponentRef<engine::Text>& text, const std::string& shown, Rgba8 behind,
                    const std::string& what) {
        ASSERT_NE(text.Get(), nullptr) << what;
        EXPECT_EQ(text->GetText(), shown) << what;
        ExpectDrawn(text.Get(), behind, what);
    }
    // The body's blocks are drawn one after the other: no later block's background may lie over a text or image
    // that an earlier block shows.
    void ExpectBlocksLeaveEarlierPartsUncovered(const std::string& what) {
        const engine::Node* body = screen_->Find("Frame/Panel/Body");
        ASSERT_NE(body, nullptr) << what;
        const auto& blocks = body->Children();
        for (std::size_t later = 1; later < blocks.size(); ++later) {
            const engine::Image* back = BackgroundOf(*blocks[later]);
            ASSERT_NE(back, nullptr) << what << " " << blocks[later]->Name();
            const Rect covers = RectOf(*back);
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                for (const engine::Graphic* part : blocks[earlier]->GetComponentsInChildren<engine::Graphic>()) {
                    if (part == BackgroundOf(*blocks[earlier])) continue;
                    const Rect r = RectOf(*part);
                    const bool apart = r.x + r.width <= covers.x + 0.5f || covers.x + covers.width <= r.x + 0.5f ||
                                       r.y + r.height <= covers.y + 0.5f || covers.y + covers.height <= r.y + 0.5f;
                    EXPECT_TRUE(apart) << what << ": " << blocks[later]->Name() << " lies over "
                                       << part->GetNode().Path();
                }
            }
        }
    }
    // A block's background: the image on the block, or on its child "Back".
    static const engine::Image* BackgroundOf(const engine::Node& block) {
        if (const auto* own = block.GetComponent<engine::Image>()) return own;
        const engine::Node* back = block.FindChild("Back");
        return back ? back->GetComponent<engine::Image>() : nullptr;
    }
    static const engine::Text* LabelOf(const engine::Node* button) {
        const engine::Node* label = button ? button->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::Text>() : nullptr;
    }

    // Behind the result blocks and behind the panels.
    static constexpr Rgba8 kBlock{46, 48, 64, 255};
    static constexpr Rgba8 kPanel{31, 33, 43, 255};
    engine::Node* host_ = nullptr;
    engine::Node* canvas_ = nullptr;
    engine::Node* screen_ = nullptr;
    bool installed_ = false;
    SystemContainer systems_;
    std::optional<BattleRuntime::Binding> running_;
    std::map<std::string, std::string> texts_;
    engine::RgbaImage frame_;
};

TEST_P(ExploreResultScreensWindow, TheExploreResultDrawsTitleRewardsLinesDropsAndButtons) {
    ExploreRecordSystem& record = systems_.Register<ExploreRecordSystem>();
    ExploreData run;
    run.chapter = "Chapter_1";
    record.Settle(run, false);
    auto* screen = Open<ExploreResultUI>("Prefab/UI/ExploreResultUI");
    ASSERT_NE(screen, nullptr);
    screen->Setup(false);
    screen->ShowDropRoles({{"ThunderCaller", 3}});
    Render("result");
    ExpectDrawn(screen->defeatGroup->GetComponent<engine::Text>(), kPanel, "defeat title");
    ExpectText(screen->expTxt, "+0", kBlock, "experience");
    ExpectText(screen->gemTxt, "+0", kBlock, "gems");
    ASSERT_EQ(screen->rewardLevelTxts.size(), 3u);
    for (const auto& line : screen->rewardLevelTxts) {
        ExpectDrawn(line->text.Get(), kBlock, "condition text");
        ExpectDrawn(line->icon.Get(), kBlock, "condition mark");
    }
    ASSERT_EQ(screen->DropChips().size(), 1u);
    ExpectText(screen->DropChips()[0]->countTxt, "x3", kBlock, "dropped count");
    ExpectDrawn(screen->DropChips()[0]->iconImg.Get(), kBlock, "dropped role");
    for (const engine::Button* b :
         {screen->restartBtn.Get(), screen->backToLobbyBtn.Get(), screen->statisticsBtn.Get()}) {
        ExpectDrawn(LabelOf(&b->GetNode()), kPanel, b->GetNode().Name());
    }
    ExpectBlocksLeaveEarlierPartsUncovered("explore result");
}

TEST_P(ExploreResultScreensWindow, TheEndlessResultDrawsWavesBonusBoardAndDrops) {
    EndlessRecordSystem& record = systems_.Register<EndlessRecordSystem>();
    EndlessData run;
    run.BattleData = std::make_shared<BattleData>();
    run.BattleData->Wave = 6;
    run.BattleData->PlayerRoles = {"ThunderCaller_2", "", "ThunderCaller_1"};
    record.SettleRun(run);
    auto* screen = Open<EndlessResultUI>("Prefab/UI/EndlessResultUI");
    ASSERT_NE(screen, nullptr);
    screen->Setup(run);
    Render("endless");
    ExpectDrawn(screen->victoryGroup->FindChild("Banner")->GetComponent<engine::Text>(), kPanel, "title");
    ExpectText(screen->waveTxt, "5", kBlock, "waves");
    ExpectText(screen->expTxt, "+" + std::to_string(record.GetExp()), kBlock, "experience");
    ExpectDrawn(screen->exploreGemPercTxt.Get(), kBlock, "gem bonus");
    EXPECT_EQ(screen->exploreGemPercTxt->GetText().rfind("Chapter star bonus x1", 0), 0u);
    ASSERT_EQ(screen->BoardViews().size(), 2u);
    for (RoleStarView* view : screen->BoardViews()) ExpectDrawn(view->iconImg.Get(), kBlock, "board role");
    ASSERT_FALSE(screen->DropChips().empty());
    ExpectDrawn(screen->DropChips()[0]->countTxt.Get(), kBlock, "dropped count");
    ExpectDrawn(LabelOf(&screen->backToLobbyBtn->GetNode()), kPanel, "lobby button");
    ExpectBlocksLeaveEarlierPartsUncovered("endless result");
}

TEST_P(ExploreResultScreensWindow, TheTraderDrawsItsNameGoodsPricesAndFinish) {
    const TraderInfoCfg* row = ConfigTables::Get<TraderInfoCfg>("TR_Peddler");
    ASSERT_NE(row, nullptr);
    auto* screen = Open<TraderUI>("Prefab/UI/TraderUI");
    ASSERT_NE(screen, nullptr);
    screen->OnOpen();
    // Five goods, as a map's trader always has one per slot, the income card among them.
    const std::vector<std::string> goods = {"BI_HP_3", "BI_Income_1", "BI_Interest_5", "BI_Coin_5", "BI_Exp_4"};
    ASSERT_EQ(goods.size(), static_cast<std::size_t>(ExploreEventPool::GoodsPerTrader));
    ASSERT_EQ(screen->items.size(), goods.size());
    screen->Setup(*row, goods, 1.0f);
    Render("trader");
    ExpectText(screen->titleTxt, row->name, kPanel, "name");
    ExpectText(screen->desTxt, row->desc, kPanel, "description");
    for (std::size_t i = 0; i < goods.size(); ++i) {
        TraderItem* slot = screen->items[i].Get();
        ExpectDrawn(slot->itemView->icon.Get(), kPanel, "good " + std::to_string(i), 20);
        ExpectDrawn(slot->priceTxt.Get(), Rgba8{46, 43, 61, 255}, "price " + std::to_string(i), 20);
    }
    ExpectDrawn(LabelOf(&screen->finishBtn->GetNode()), kPanel, "finish");
    screen->OnClose();
}

// Every fixed label of the two result screens (titles, the reward row, the drops, the buttons, the statistics)
// shows its whole text on one line in each of the four languages, in the font the game gives that language, and
// as wide as this window draws it: glyphs are drawn at the size they show on screen, which at a small window runs
// wider than the layout's own measure.
TEST_P(ExploreResultScreensWindow, TheResultLabelsHoldTheirTextInEveryLanguage) {
    for (const std::string path : {"Prefab/UI/ExploreResultUI", "Prefab/UI/EndlessResultUI"}) {
        engine::Node::Ptr made = AssetBundleManager::InstantiateAsset(path);
        ASSERT_NE(made, nullptr) << path;
        engine::Node* screen = canvas_->AddChild(std::move(made));
        const engine::Node* panel = screen->Find("Frame/Panel");
        ASSERT_NE(panel, nullptr) << path;
        int labels = 0;
        for (const UITextBinder* binder : panel->GetComponentsInChildren<UITextBinder>(true)) {
            auto* text = binder->GetNode().GetComponent<engine::Text>();
            const TextCfg* texts = ConfigTables::Get<TextCfg>(binder->textID);
            ASSERT_TRUE(text && texts) << path << " " << binder->textID;
            ++labels;
            const float box = engine::RectTransform::Of(&text->GetNode())->Width();
            const float scale = text->GetNode().LossyScale().y;
            const int shownSize =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(text->FontSize()) * scale)));
            for (const auto& [shown, font] :
                 {std::pair{texts->cn, "Fonts/font_cn"}, std::pair{texts->en, "Fonts/font_eu"},
                  std::pair{texts->russian, "Fonts/font_eu"}, std::pair{texts->vietnamese, "Fonts/font_eu"}}) {
                const std::string what = path + " " + binder->textID + " \"" + shown + "\"";
                text->SetFont(font);
                text->SetText(shown);
                const std::vector<engine::TextLine> lines = text->LayoutLines();
                std::string laidOut;
                for (const engine::TextLine& line : lines) {
                    for (const engine::TextRun& run : line.runs) laidOut += run.text;
                }
                EXPECT_EQ(lines.size(), 1u) << what;
                EXPECT_EQ(laidOut, shown) << what;
                const float drawn = engine::TextMeasurer::Width(font, shownSize, shown) *
                                    static_cast<float>(text->FontSize()) / static_cast<float>(shownSize);
                EXPECT_LE(drawn, box) << what;
            }
        }
        // Neither result's banner is a fixed label: the screen writes it ("Run over" with the waves; "Victory!"
        // for a won final, "Chapter cleared" for a chapter whose final was lost).
        EXPECT_EQ(labels, 16) << path;
        screen->Destroy();
    }
}

// The statistics' line of the pay's parts holds the widest pay (every part, two-digit coins, the cap's share)
// whole on its two lines, in each of the four languages and their fonts, on both result screens.
TEST_P(ExploreResultScreensWindow, TheStatisticsPayPartsHoldTheWidestPayInEveryLanguage) {
    using G = ResultStatisticsGroup;
    for (const std::string path : {"Prefab/UI/ExploreResultUI", "Prefab/UI/EndlessResultUI"}) {
        engine::Node::Ptr made = AssetBundleManager::InstantiateAsset(path);
        ASSERT_NE(made, nullptr) << path;
        engine::Node* screen = canvas_->AddChild(std::move(made));
        auto* group = screen->GetComponentInChildren<G>(true);
        ASSERT_NE(group, nullptr) << path;
        engine::Text* text = group->incomePartsTxt.Get();
        ASSERT_NE(text, nullptr) << path;
        const float box = engine::RectTransform::Of(&text->GetNode())->Width();
        const int shownSize = std::max(
            1, static_cast<int>(std::lround(static_cast<float>(text->FontSize()) * text->GetNode().LossyScale().y)));
        for (const auto& [language, font] :
             {std::pair{TextLanguage::cn, "Fonts/font_cn"}, std::pair{TextLanguage::en, "Fonts/font_eu"},
              std::pair{TextLanguage::russian, "Fonts/font_eu"}, std::pair{TextLanguage::vietnamese, "Fonts/font_eu"}}) {
            // The game's texts in the language under test.
            test::UseTextRowsIn<TextCfg>(language);
            const std::string shown = G::PartsText({.base = 12, .wave = 5, .interest = 10, .streak = 3, .win = 1, .kept = 20});
            test::UseTestTexts(texts_);
            text->SetFont(font);
            text->SetText(shown);
            // At most two lines, none of them dropped or wider than the box.
            const std::vector<engine::TextLine> lines = text->LayoutLines();
            EXPECT_LE(lines.size(), 2u) << path << " \"" << shown << "\"";
            std::string laidOut;
            for (const engine::TextLine& line : lines) {
                std::string row;
                for (const engine::TextRun& run : line.runs) row += run.text;
                const float drawn = engine::TextMeasurer::Width(font, shownSize, row) *
                                    static_cast<float>(text->FontSize()) / static_cast<float>(shownSize);
                EXPECT_LE(drawn, box) << path << " \"" << row << "\"";
                laidOut += row;
            }
            const auto letters = [](std::string t) { return std::erase(t, ' '), std::erase(t, '\n'), t; };
            EXPECT_EQ(letters(laidOut), letters(shown)) << path;
        }
        screen->Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, ExploreResultScreensWindow,
                         ::testing::Values(Display{1920, 1080}, Display{1280, 960}, Display{2400, 1080},
                                           Display{960, 540}));

}  // namespace
}  // namespace quillfen
