// The battle board and its shop in a real window (a private X server), by the
// mouse, in an Endless run of a new profile: what the board's counters, an
// offer's combine button and the Fight question tell the player is what the
// board then holds. Every act is the pointer's on what the frame shows; the
// frames are kept as "NN-name.png" under the build folder's board-shop-shots,
// in a folder per test (or QUILLFEN_SCREENSHOT_DIR), for a person to look at.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/play/BoardPointing.h"
#include "app/play/PlaythroughDriver.h"
#include "app/window/WindowGameHost.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/SellGridHandler.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunResource.h"
#include "battle/world/RunStats.h"
#include "config/GlobalCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/core/Utf8.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "run/shop/BattleShopSystem.h"
#include "ui/battle/BattleGroundInfo.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/StartUI.h"
#include "ui/shop/ShopItem.h"

namespace quillfen::test {
namespace {

class BoardAndShopWindowTest : public WindowGameHost {
protected:
    void SetUp() override {
        // A folder of frames for each test.
        ASSERT_NO_FATAL_FAILURE(
            Boot("board-shop-shots", ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        if (IsSkipped()) return;
        driver_ = std::make_unique<PlaythroughDriver>(*this);
        // A new player is offered the guide over the start screen, a moment after it opens.
        WaitFor([&] { return driver_->Screen<CommonDialogUI>() != nullptr; }, 2.0);
        if (auto* offer = driver_->Screen<CommonDialogUI>()) {
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->cancelBtn.Get(), 0.5));
        }
    }
    void TearDown() override {
        driver_.reset();
        WindowGameHost::TearDown();
    }

    template <class Pred>
    bool WaitFor(Pred pred, double seconds = 10.0) {
        for (double t = 0; t < seconds; t += kSettleFrame) {
            if (pred()) return true;
            AdvanceFrame(kSettleFrame);
        }
        return pred();
    }
    // The start screen's Endless button of a new profile (one deck) goes straight into the run's shop.
    void IntoARun() {
        auto* start = driver_->Screen<StartUI>();
        ASSERT_NE(start, nullptr) << logs_.Errors();
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(start->endlessBtn.Get(), 0.5));
        ASSERT_TRUE(WaitFor([&] { return ActiveScene() == "Battle" && driver_->Screen<ShopUI>(); }, 20.0))
            << logs_.Errors();
        AdvanceSeconds(0.5);
        board_ = BattleRuntime::GetSystem<BoardSystem>();
        mode_ = BattleRuntime::GetSystem<BattleModeSystem>();
        status_ = driver_->Screen<PlayerStatusUI>();
        ASSERT_TRUE(board_ && mode_ && status_);
    }
    // The offers shown now, by slot.
    std::vector<ShopItem*> Offers() {
        std::vector<ShopItem*> offers;
        if (ShopUI* shop = driver_->Screen<ShopUI>()) {
            for (std::size_t i = 0; i < shop->SlotCount(); ++i) offers.push_back(dynamic_cast<ShopItem*>(shop->Slot(i)));
        }
        return offers;
    }
    ShopItem* OfferOf(const std::string& roleId) {
        for (ShopItem* offer : Offers()) {
            if (offer && offer->GetRoleCfg() && offer->GetRoleCfg()->id == roleId) return offer;
        }
        return nullptr;
    }
    // The shop's Refresh pressed until it offers the role (the offers are drawn at random).
    ShopItem* RefreshUntilOffered(const std::string& roleId) {
        for (int i = 0; i < 40 && !OfferOf(roleId); ++i) {
            driver_->Tap(driver_->Screen<ShopUI>()->refreshBtn.Get(), 0.3);
        }
        return OfferOf(roleId);
    }
    // Offers bought through their Buy buttons until the bench holds `count` roles.
    void BuyUntilBenched(std::size_t count) {
        for (int round = 0; round < 4 && Taken(board_->KeepGridCells()).size() < count; ++round) {
            for (ShopItem* offer : Offers()) {
                if (Taken(board_->KeepGridCells()).size() >= count) break;
                if (!offer || !offer->buyBtn->GetNode().ActiveInHierarchy()) continue;
                ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->buyBtn.Get(), 0.8));
            }
            if (Taken(board_->KeepGridCells()).size() < count) driver_->Tap(driver_->Screen<ShopUI>()->refreshBtn.Get(), 0.5);
        }
        ASSERT_GE(Taken(board_->KeepGridCells()).size(), count) << logs_.Errors();
    }
    // The HUD's and the board's counters read `standing` against the run's room, in the warning colour only
    // over it.
    void ExpectCounted(int standing, const std::string& when) {
        SCOPED_TRACE(when);
        const RunStats& stats = mode_->GetRunStats();
        const int room = stats.GetPopulation() + stats.GetTempPopulation();
        EXPECT_EQ(status_->chessNumTxt->GetText(), std::to_string(standing) + "/" + std::to_string(room));
        EXPECT_EQ(status_->chessNumTxt->GetColor() == PlayerStatusUI::OverRoomColor, standing > room);
        const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
        if (infos.empty()) return;  // the board's counter shows only in the shop phase
        EXPECT_EQ(infos.front()->curTxt->GetText(), std::to_string(standing));
        EXPECT_EQ(infos.front()->maxTxt->GetText(), std::to_string(room));
        EXPECT_EQ(infos.front()->curTxt->GetColor(),
                  standing > room ? BattleGroundInfo::OverCapColor : BattleGroundInfo::WithinCapColor);
    }
    // Whether the frame drew the text.
    void ExpectDrawn(const std::string& name, const std::string& text) {
        if (const auto shown = Look(name)) {
            EXPECT_TRUE(shown->HasText(text)) << name << ": " << text;
        }
    }

    // The third copy's offer of a role of which one copy stands on the board and one on the bench.
    struct ThirdCopy {
        const RoleCfg* row = nullptr;
        GridCell* boardCell = nullptr;
        ShopItem* offer = nullptr;
    };
    // Into a run with coins to spare: the cheapest offer's role bought twice through Buy, the first copy dragged
    // onto the board, and the shop refreshed until it offers the third copy, with its combine button.
    void OfferTheThirdCopy(ThirdCopy& third) {
        ASSERT_NO_FATAL_FAILURE(IntoARun());
        mode_->ChangeResource(RunResource::Coin, 90.0f);
        ShopItem* first = nullptr;
        for (ShopItem* offer : Offers()) {
            if (offer && offer->GetRoleCfg() && (!first || offer->GetRoleCfg()->cost < first->GetRoleCfg()->cost)) {
                first = offer;
            }
        }
        ASSERT_NE(first, nullptr);
        const RoleCfg* row = third.row = first->GetRoleCfg();
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(first->buyBtn.Get(), 0.8));
        driver_->Layout();
        ASSERT_NO_FATAL_FAILURE(
            driver_->Drag(CardOf(*Taken(board_->KeepGridCells()).front()), CellOf(*FreeCellInSight(*board_))));
        const std::vector<GridCell*> onBoard = Taken(board_->PlayerGridCells());
        ASSERT_EQ(onBoard.size(), 1u) << logs_.Errors();
        third.boardCell = onBoard.front();
        ShopItem* second = RefreshUntilOffered(row->id);
        ASSERT_NE(second, nullptr) << "the shop offered the role again";
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(second->buyBtn.Get(), 0.8));
        ASSERT_EQ(Taken(board_->KeepGridCells()).size(), 1u) << logs_.Errors();
        third.offer = RefreshUntilOffered(row->id);
        ASSERT_NE(third.offer, nullptr) << "the shop offered the role a third time";
        ASSERT_TRUE(third.offer->upgradeBtn->GetNode().ActiveInHierarchy());
    }
    // Two more copies of the role through Buy (the shop refreshed until it offers each), and its offer again.
    void BuyTwoMore(const RoleCfg& row, ShopItem*& offer) {
        mode_->ChangeResource(RunResource::Coin, 60.0f);
        for (int i = 0; i < 2; ++i) {
            ShopItem* again = RefreshUntilOffered(row.id);
            ASSERT_NE(again, nullptr) << "the shop offered the role again";
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(again->buyBtn.Get(), 0.8));
        }
        offer = RefreshUntilOffered(row.id);
        ASSERT_NE(offer, nullptr) << "the shop offered the role once more";
        ASSERT_TRUE(offer->upgradeBtn->GetNode().ActiveInHierarchy());
    }
    // A press at a point of the offer's combine button, which must be the button's.
    void PressCombine(ShopItem& offer, engine::Vector2 at) {
        driver_->Layout();
        ASSERT_TRUE(ScreenRect(offer.upgradeBtn->GetNode()).Contains(at));
        driver_->Pointer().Click(at);
        AdvanceSeconds(0.8);
    }
    // A node's rectangle on the screen (pixels, y up).
    static engine::Rect ScreenRect(const engine::Node& node) {
        const auto c = engine::RectTransform::Of(&node)->GetWorldCorners();
        return engine::Rect::FromMinMax({std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)},
                                        {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)});
    }
    // The combine button at least as tall as Buy and apart from it by what a hand tells apart at once: 6 px at
    // 960 x 540, scaled with the window's height.
    void ExpectTheButtonsApart(const ShopItem& offer, float windowHeight) {
        driver_->Layout();
        const engine::Rect combine = ScreenRect(offer.upgradeBtn->GetNode());
        const engine::Rect buy = ScreenRect(offer.buyBtn->GetNode());
        EXPECT_GE(combine.height + 0.01f, buy.height) << "the combine button is as tall as Buy";
        const float across = std::max(buy.x - (combine.x + combine.width), combine.x - (buy.x + buy.width));
        const float down = std::max(buy.y - (combine.y + combine.height), combine.y - (buy.y + buy.height));
        EXPECT_GE(std::max(across, down), kButtonsApart * windowHeight / 540.0f)
            << "apart by " << std::max(across, down) << " px";
    }
    // SDL's window at the size, laid out again by the game.
    void ResizeWindow(int width, int height) {
        SDL_SetWindowSize(window_->Window(), width, height);
        for (int i = 0; i < 40 && window_->GetScreenSize().width != width; ++i) {
            SDL_Delay(10);
            AdvanceFrame(kSettleFrame);
        }
        ASSERT_EQ(window_->GetScreenSize().width, width);
        AdvanceSeconds(0.3);
    }
    static constexpr float kButtonsApart = 6.0f;

    const RunStats& stats() const { return mode_->GetRunStats(); }

    std::unique_ptr<PlaythroughDriver> driver_;
    BoardSystem* board_ = nullptr;
    BattleModeSystem* mode_ = nullptr;
    PlayerStatusUI* status_ = nullptr;
};

// Roles dragged onto the board past its room, then back to the bench one by one, one sold, and the fight's trim:
// both counters count what stands on the board after every move, at once, not at the next stage.
TEST_F(BoardAndShopWindowTest, TheCountersCountEveryRoleTakenOffTheBoardAtOnce) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    mode_->ChangeResource(RunResource::Coin, 60.0f);
    ASSERT_NO_FATAL_FAILURE(BuyUntilBenched(4));
    const RunStats& stats = mode_->GetRunStats();
    const int room = stats.GetPopulation() + stats.GetTempPopulation();
    ASSERT_EQ(room, 1) << "a new run's board holds one role";
    ExpectCounted(0, "the first shop phase");

    for (int placed = 1; placed <= 3; ++placed) {
        driver_->Layout();
        GridCell* free = FreeCellInSight(*board_);
        ASSERT_NE(free, nullptr);
        ASSERT_NO_FATAL_FAILURE(driver_->Drag(CardOf(*Taken(board_->KeepGridCells()).front()), CellOf(*free)));
        ASSERT_EQ(static_cast<int>(Taken(board_->PlayerGridCells()).size()), placed) << logs_.Errors();
        ExpectCounted(placed, "placed " + std::to_string(placed));
    }
    ExpectDrawn("board-over-room", "3/1");

    // A board role dragged back onto the card left on the bench (the bench bar shows only its roles' cards): it
    // takes a free bench cell.
    GridCell* standing = Taken(board_->PlayerGridCells()).back();
    ASSERT_EQ(Taken(board_->KeepGridCells()).size(), 1u);
    driver_->Layout();
    ASSERT_NO_FATAL_FAILURE(driver_->Drag(CellOf(*standing), CardOf(*Taken(board_->KeepGridCells()).front())));
    ASSERT_EQ(Taken(board_->PlayerGridCells()).size(), 2u) << logs_.Errors();
    ExpectCounted(2, "one back to the bench");
    ExpectDrawn("board-one-back", "2/1");

    // A board role sold: the sell area shows once the drag has begun, and the hand goes there after it.
    standing = Taken(board_->PlayerGridCells()).back();
    const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
    ASSERT_EQ(infos.size(), 1u);
    driver_->Layout();
    const engine::Vector2 from = CellOf(*standing);
    driver_->Pointer().Press(from);
    for (int i = 1; i <= 3; ++i) {
        driver_->Pointer().Move(from + engine::Vector2{0.0f, 8.0f * static_cast<float>(i)});
        AdvanceFrame(1.0 / 60.0);
    }
    ASSERT_TRUE(infos.front()->sellGroup->GetNode().ActiveInHierarchy()) << "the sell area shows while dragging";
    driver_->Layout();
    const engine::Vector2 held = from + engine::Vector2{0.0f, 24.0f};
    const engine::Vector2 area = PointerDriver::CenterOf(infos.front()->sellGroup->GetNode());
    for (int i = 1; i <= 6; ++i) {
        driver_->Pointer().Move(engine::Vector2::Lerp(held, area, static_cast<float>(i) / 6.0f));
        AdvanceFrame(1.0 / 60.0);
    }
    driver_->Pointer().Release(area);
    AdvanceSeconds(0.8);
    ASSERT_EQ(Taken(board_->PlayerGridCells()).size(), 1u) << logs_.Errors();
    ExpectCounted(1, "one sold");

    // Over the room again: the fight's trim sends the first back to the bench, and the counter says so in the fight.
    driver_->Layout();
    ASSERT_NO_FATAL_FAILURE(driver_->Drag(CardOf(*Taken(board_->KeepGridCells()).front()), CellOf(*FreeCellInSight(*board_))));
    ExpectCounted(2, "over the room before the fight");
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(status_->startFightBtn.Get(), 0.2));
    ASSERT_TRUE(WaitFor([&] { return Taken(board_->PlayerGridCells()).size() == 1u; }, 5.0)) << logs_.Errors();
    AdvanceSeconds(0.5);
    ExpectCounted(1, "trimmed, in the fight");
    ExpectDrawn("board-trimmed-fight", "1/1");
}

// At the coin cap the sell area, drawn while a bench role is held over it, says what the cap keeps back of the
// sale's price; the drop sells the role and the coins stay at the cap.
TEST_F(BoardAndShopWindowTest, AtTheCoinCapTheSellAreaSaysWhatTheCapKeepsBack) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    mode_->ChangeResource(RunResource::Coin, 60.0f);
    ASSERT_NO_FATAL_FAILURE(BuyUntilBenched(1));
    mode_->ChangeResource(RunResource::Coin, 100.0f);
    ASSERT_EQ(mode_->GetRunStats().GetCoin(), GlobalCfg::MaxCoin);
    const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
    ASSERT_EQ(infos.size(), 1u);
    GridCell* sold = Taken(board_->KeepGridCells()).front();
    const int price = BattleRuntime::GetSystem<BattleShopSystem>()->GetSellPrice(*sold->GetRole());
    driver_->Layout();
    const engine::Vector2 from = CardOf(*sold);
    const engine::Vector2 area = PointerDriver::CenterOf(infos.front()->sellGroup->GetNode());
    ASSERT_NO_FATAL_FAILURE(driver_->Drag(from, area, [&] {
        ExpectDrawn("sell-at-the-coin-cap",
                    LocalizedText::Format(BattleGroundInfo::SellCapKeptKey,
                                          {std::to_string(GlobalCfg::MaxCoin), std::to_string(price)}));
    }));
    EXPECT_TRUE(Taken(board_->KeepGridCells()).empty()) << "the role was sold" << logs_.Errors();
    EXPECT_EQ(mode_->GetRunStats().GetCoin(), GlobalCfg::MaxCoin);
}

// A role on the board and a copy on the bench: the third copy's offer shows the copies held and its combine
// button, and the press of that button merges the three into the next star on the board's cell.
TEST_F(BoardAndShopWindowTest, AnOffersBuyAndMergeMergesWithACopyOnTheBoardAndOneOnTheBench) {
    ThirdCopy third;
    ASSERT_NO_FATAL_FAILURE(OfferTheThirdCopy(third));
    const std::string held = Localization::GetText("UI_Onwed") + "2";
    EXPECT_EQ(third.offer->numOwnedTxt->GetText(), held);
    if (const auto shown = Look("offer-buy-and-merge")) {
        EXPECT_TRUE(shown->HasText(held));
        EXPECT_TRUE(shown->HasText(Localization::GetText("UI_Shop_Upgrade")));
    }
    const int coins = stats().GetCoin();
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(third.offer->upgradeBtn.Get(), 0.8));
    ASSERT_NE(third.boardCell->GetRole(), nullptr) << logs_.Errors();
    EXPECT_EQ(third.boardCell->GetRole()->GetCfg().id, third.row->upgradeId.str())
        << "the next star stands on the board's cell";
    EXPECT_TRUE(Taken(board_->KeepGridCells()).empty()) << "the bench copy went into the merge";
    EXPECT_EQ(Taken(board_->PlayerGridCells()).size(), 1u);
    EXPECT_EQ(stats().GetCoin(), coins - third.row->cost);
    Look("offer-merged");
}

// The combine button is a target of its own: as tall as Buy and well apart from it, at the smallest window and
// the reference one. A press a little below it buys nothing (on the thin strip it once was, that press landed on
// Buy and gave a loose third copy), and a press near its lower edge or a lower corner merges: three merges in a
// row, up to one copy of three stars.
TEST_F(BoardAndShopWindowTest, AnOffersBuyAndMergeTakesAPressAnywhereOnItAndStandsApartFromBuy) {
    ThirdCopy third;
    ASSERT_NO_FATAL_FAILURE(OfferTheThirdCopy(third));
    const RoleCfg* row = third.row;
    GridCell* boardCell = third.boardCell;
    ShopItem* offer = third.offer;
    const std::string copies = row->className.str();
    ASSERT_NO_FATAL_FAILURE(ExpectTheButtonsApart(*offer, 540.0f));
    Look("offer-buttons-apart");

    // Just below the button, where the thin strip's lower edge met Buy: nothing is bought.
    const int coins = stats().GetCoin();
    const engine::Rect combine = ScreenRect(offer->upgradeBtn->GetNode());
    for (const float x : {combine.x + 2.0f, combine.Center().x}) {
        driver_->Pointer().Click({x, combine.y - 3.0f});
        AdvanceSeconds(0.5);
    }
    EXPECT_EQ(stats().GetCoin(), coins) << "a press in the gap buys nothing";
    EXPECT_EQ(Taken(board_->KeepGridCells()).size(), 1u);
    EXPECT_EQ(board_->CountPlayerRoles()[copies], 2);

    // Near the lower left corner: the three make one of two stars on the board's cell.
    ASSERT_NO_FATAL_FAILURE(PressCombine(*offer, {combine.x + 2.0f, combine.y + 2.0f}));
    ASSERT_NE(boardCell->GetRole(), nullptr) << logs_.Errors();
    const RoleCfg* twoStars = ConfigTables::Get<RoleCfg>(row->upgradeId.str());
    ASSERT_NE(twoStars, nullptr);
    EXPECT_EQ(boardCell->GetRole()->GetCfg().id, twoStars->id);
    EXPECT_TRUE(Taken(board_->KeepGridCells()).empty());
    EXPECT_EQ(board_->CountPlayerRoles()[copies], 3) << "one of two stars";
    EXPECT_EQ(stats().GetCoin(), coins - row->cost);
    Look("offer-merged-at-the-corner");

    // Two more bought on the bench (five held), then near the lower right corner: a second copy of two stars.
    ASSERT_NO_FATAL_FAILURE(BuyTwoMore(*row, offer));
    EXPECT_EQ(offer->numOwnedTxt->GetText(), Localization::GetText("UI_Onwed") + "5");
    const engine::Rect right = ScreenRect(offer->upgradeBtn->GetNode());
    ASSERT_NO_FATAL_FAILURE(PressCombine(*offer, {right.x + right.width - 2.0f, right.y + 2.0f}));
    std::vector<std::string> ids;
    for (const auto* cells : {&board_->PlayerGridCells(), &board_->KeepGridCells()}) {
        for (GridCell* cell : Taken(*cells)) ids.push_back(cell->GetRole()->GetCfg().id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{twoStars->id, twoStars->id})) << "no loose copy of one star";
    EXPECT_EQ(board_->CountPlayerRoles()[copies], 6);

    // At the reference window, two more and a press near the lower edge: the whole set of three stars.
    ASSERT_NO_FATAL_FAILURE(ResizeWindow(1920, 1080));
    ASSERT_NO_FATAL_FAILURE(BuyTwoMore(*row, offer));
    ASSERT_NO_FATAL_FAILURE(ExpectTheButtonsApart(*offer, 1080.0f));
    Look("offer-buy-and-merge-1920");
    const engine::Rect low = ScreenRect(offer->upgradeBtn->GetNode());
    ASSERT_NO_FATAL_FAILURE(PressCombine(*offer, {low.Center().x, low.y + 2.0f}));
    std::vector<GridCell*> standing = Taken(board_->PlayerGridCells());
    for (GridCell* cell : Taken(board_->KeepGridCells())) standing.push_back(cell);
    ASSERT_EQ(standing.size(), 1u) << logs_.Errors();
    EXPECT_EQ(standing.front()->GetRole()->GetCfg().id, twoStars->upgradeId.str()) << "three stars";
    EXPECT_EQ(board_->CountPlayerRoles()[copies], 0) << "the top star completes no set: the shop counts it for none";
    Look("offer-merged-1920");
}

// A new player's first shop phase, nothing bought: Fight asks first, says where roles come from, and a cancel
// keeps the shop phase and the life.
TEST_F(BoardAndShopWindowTest, AFightWithNoRoleAtAllAsksFirstAndSaysWhereRolesComeFrom) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    ASSERT_TRUE(Taken(board_->PlayerGridCells()).empty());
    ASSERT_TRUE(Taken(board_->KeepGridCells()).empty());
    const int life = stats().GetHp();
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(status_->startFightBtn.Get(), 0.5));
    auto* question = driver_->Screen<CommonDialogUI>();
    ASSERT_NE(question, nullptr) << "a fight with no role at all is asked about first";
    const std::string asked = Localization::GetText(PlayerStatusUI::NoRolesKey);
    EXPECT_EQ(question->contentTxt->GetText(), asked);
    ExpectDrawn("no-roles-question", asked);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(question->cancelBtn.Get(), 0.5));
    EXPECT_EQ(driver_->Screen<CommonDialogUI>(), nullptr);
    AdvanceSeconds(1.0);
    EXPECT_TRUE(status_->startFightBtn->GetNode().ActiveInHierarchy()) << "still the shop phase";
    EXPECT_EQ(stats().GetHp(), life);

    // Asked again, the player fights anyway.
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(status_->startFightBtn.Get(), 0.5));
    question = driver_->Screen<CommonDialogUI>();
    ASSERT_NE(question, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(question->onBtn.Get(), 0.5));
    EXPECT_FALSE(status_->startFightBtn->GetNode().ActiveInHierarchy()) << "the fight began";
}


// The game started in Chinese, as a player whose device speaks it starts it. The localization picks its language
// from the device once per process, when it is first used, and a test before this one in the binary used it: it
// picks again here as a process on that device would, and the one picked before comes back after.
class BoardAndShopInChineseWindowTest : public BoardAndShopWindowTest {
protected:
    void SetUp() override {
        picked_ = Localization::Instance().GetLanguage();
        systemLanguage_ = "ChineseSimplified";
        Localization::Instance() = Localization(*systemLanguage_);
        BoardAndShopWindowTest::SetUp();
    }
    void TearDown() override {
        BoardAndShopWindowTest::TearDown();
        Localization::Instance() = Localization(picked_ == TextLanguage::cn           ? "ChineseSimplified"
                                                : picked_ == TextLanguage::russian    ? "Russian"
                                                : picked_ == TextLanguage::vietnamese ? "Vietnamese"
                                                                                      : "English");
    }
    TextLanguage picked_ = TextLanguage::en;

    // The text's code points, its spaces and line feeds left out.
    static std::vector<char32_t> Characters(const std::string& text) {
        std::vector<char32_t> points;
        for (std::size_t i = 0; i < text.size();) {
            const engine::Utf8::Decoded step = engine::Utf8::Decode(text, i);
            if (step.codePoint > 0x20) points.push_back(step.codePoint);
            i += step.length;
        }
        return points;
    }
    // How many pixels of the rectangle two frames draw otherwise.
    static int DifferentIn(const engine::RgbaImage& a, const engine::RgbaImage& b, const engine::Rect& rect) {
        int count = 0;
        for (float y = rect.y + 0.5f; y < rect.y + rect.height; y += 1.0f) {
            for (float x = rect.x + 0.5f; x < rect.x + rect.width; x += 1.0f) {
                const engine::Rgba8 p = a.AtScreen(x, y);
                const engine::Rgba8 q = b.AtScreen(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 48) ++count;
            }
        }
        return count;
    }
};

// In Chinese the shop card's name, fates, held count and Buy label are drawn in a font that has each character
// (SDL_ttf's glyph query through the font the renderer finds for the text), and the frame shows glyphs: what it
// draws of each label is not what the Latin font draws of the same words, a box per character.
TEST_F(BoardAndShopInChineseWindowTest, TheShopCardDrawsItsChineseAsGlyphsNotBoxes) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    ASSERT_EQ(Localization::Instance().GetLanguage(), TextLanguage::cn);
    mode_->ChangeResource(RunResource::Coin, 60.0f);
    ShopItem* first = nullptr;
    for (ShopItem* offer : Offers()) {
        if (offer && offer->GetRoleCfg() && !offer->FateItems().empty()) {
            first = offer;
            break;
        }
    }
    ASSERT_NE(first, nullptr) << "an offer of a role with fates";
    const std::string roleId = first->GetRoleCfg()->id;
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(first->buyBtn.Get(), 0.8));
    // Offered again, the card shows the copy held too.
    ShopItem* offer = RefreshUntilOffered(roleId);
    ASSERT_NE(offer, nullptr) << "the shop offered the role again";
    ASSERT_TRUE(offer->numOwnedTxt->GetNode().ActiveInHierarchy());
    Look("shop-card-in-chinese");

    engine::Node* buyLabel = offer->buyBtn->GetNode().Find("Label");
    ASSERT_NE(buyLabel, nullptr);
    std::vector<engine::Text*> texts{offer->nameTxt.Get(), offer->numOwnedTxt.Get(),
                                     buyLabel->GetComponent<engine::Text>()};
    for (ShopFateItem* fate : offer->FateItems()) {
        if (fate->GetNode().ActiveInHierarchy()) texts.push_back(fate->nameTxt.Get());
    }
    ASSERT_GE(texts.size(), 4u) << "a fate row at least";
    driver_->Layout();
    const engine::RgbaImage drawn = RenderFrame();
    for (engine::Text* text : texts) {
        ASSERT_NE(text, nullptr);
        const std::string said = text->GetText();
        SCOPED_TRACE(text->GetNode().Path() + " \"" + said + "\" in " + text->ResolvedFont());
        const std::vector<char32_t> characters = Characters(said);
        EXPECT_TRUE(std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c >= 0x4E00; }))
            << "Chinese words";
        const engine::FontRegistry::Entry* font = engine::FontRegistry::Find(text->ResolvedFont());
        ASSERT_NE(font, nullptr);
        const std::shared_ptr<TTF_Font> opened = font->Open(text->FontSize());
        ASSERT_NE(opened, nullptr);
        for (char32_t c : characters) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(opened.get(), static_cast<Uint32>(c))) << "U+" << std::hex << static_cast<unsigned>(c);
        }
        // The same text in the Latin font: it must keep that font over the language's to show its boxes.
        const std::string chosen = text->Font();
        const std::string tag = text->GetNode().Tag();
        text->GetNode().SetTag(std::string(engine::FontRegistry::kOwnFontTag));
        text->SetFont("Fonts/font_eu");
        const engine::RgbaImage boxes = RenderFrame();
        text->SetFont(chosen);
        text->GetNode().SetTag(tag);
        EXPECT_GT(DifferentIn(drawn, boxes, ScreenRect(text->GetNode())), 20) << "drawn as the Latin font's boxes";
    }
}

}  // namespace
}  // namespace quillfen::test
