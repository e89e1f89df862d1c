// The battle board and its shop in a real window (a private X server), by the
// mouse, in an Endless run of a new profile: what the board's counters, an
// offer's combine button and the Fight question tell the player is what the
// board then holds. Every act is the pointer's on what the frame shows; the
// frames are kept as "NN-name.png" under the build folder's board-shop-shots,
// in a folder per test (or QUILLFEN_SCREENSHOT_DIR), for a person to look at.
#include <gtest/gtest.h>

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
#include "config/RoleCfg.h"
#include "core/Localization.h"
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

// A role on the board and a copy on the bench: the third copy's offer shows the copies held and its combine
// button, and the press of that button merges the three into the next star on the board's cell.
TEST_F(BoardAndShopWindowTest, AnOffersBuyAndMergeMergesWithACopyOnTheBoardAndOneOnTheBench) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    mode_->ChangeResource(RunResource::Coin, 90.0f);
    // The cheapest offer's role, bought twice through Buy; the first copy dragged onto the board.
    ShopItem* first = nullptr;
    for (ShopItem* offer : Offers()) {
        if (offer && offer->GetRoleCfg() && (!first || offer->GetRoleCfg()->cost < first->GetRoleCfg()->cost)) first = offer;
    }
    ASSERT_NE(first, nullptr);
    const RoleCfg& row = *first->GetRoleCfg();
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(first->buyBtn.Get(), 0.8));
    driver_->Layout();
    ASSERT_NO_FATAL_FAILURE(driver_->Drag(CardOf(*Taken(board_->KeepGridCells()).front()), CellOf(*FreeCellInSight(*board_))));
    const std::vector<GridCell*> onBoard = Taken(board_->PlayerGridCells());
    ASSERT_EQ(onBoard.size(), 1u) << logs_.Errors();
    GridCell* boardCell = onBoard.front();
    ShopItem* second = RefreshUntilOffered(row.id);
    ASSERT_NE(second, nullptr) << "the shop offered the role again";
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(second->buyBtn.Get(), 0.8));
    ASSERT_EQ(Taken(board_->KeepGridCells()).size(), 1u) << logs_.Errors();

    ShopItem* third = RefreshUntilOffered(row.id);
    ASSERT_NE(third, nullptr) << "the shop offered the role a third time";
    ASSERT_TRUE(third->upgradeBtn->GetNode().ActiveInHierarchy());
    const std::string held = Localization::GetText("UI_Onwed") + "2";
    EXPECT_EQ(third->numOwnedTxt->GetText(), held);
    if (const auto shown = Look("offer-buy-and-merge")) {
        EXPECT_TRUE(shown->HasText(held));
        EXPECT_TRUE(shown->HasText(Localization::GetText("UI_Shop_Upgrade")));
    }
    const int coins = stats().GetCoin();
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(third->upgradeBtn.Get(), 0.8));
    ASSERT_NE(boardCell->GetRole(), nullptr) << logs_.Errors();
    EXPECT_EQ(boardCell->GetRole()->GetCfg().id, row.upgradeId.str()) << "the next star stands on the board's cell";
    EXPECT_TRUE(Taken(board_->KeepGridCells()).empty()) << "the bench copy went into the merge";
    EXPECT_EQ(Taken(board_->PlayerGridCells()).size(), 1u);
    EXPECT_EQ(stats().GetCoin(), coins - row.cost);
    Look("offer-merged");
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

}  // namespace
}  // namespace quillfen::test
