// The battle HUD at its fullest, on a real endless run: every bench cell
// taken, the shop open, the free coins offer, a long list of fates and the
// damage panel open with a line for each role, then a benched role's detail
// panel over it, then the fight with the same bench, fates and damages,
// checked for what a player could not read or press at three display sizes,
// and for a board cell, a far-row role's head or a role's life bar that the
// shop, the bench, its count or another HUD panel would hide, as the battle
// scene's camera shows the board in each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/BattleScene.h"
#include "app/BattleView.h"
#include "battle/world/CameraRoot.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "battle/role/RoleEventKeys.h"
#include "core/EventCenter.h"
#include "run/fates/FateSystem.h"
#include "core/Localization.h"
#include "engine/physics/Camera.h"
#include "support/LayoutCheck.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/BattleStatusPrefabTypes.h"
#include "ui/battle/DamageStatisticUI.h"
#include "ui/battle/EnemyFateUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/PlayerFateUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/RoundResultUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/battle/widgets/LifeBarInfo.h"
#include "ui/shop/ShopPrefabTypes.h"

namespace quillfen::test {
namespace {

class HudLayoutTest : public BattleScreensFixture {
protected:
    // The game's own English texts instead of the fixture's keys: the words decide what fits.
    void UseShippedTexts() {
        static std::map<std::string, std::string, std::less<>> english;
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream in(std::filesystem::path(source) / "data" / "Config" / "TextCfg.txt");
        ASSERT_TRUE(in);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::size_t from = 0;
            for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1) {
                cells.push_back(line.substr(from, bar - from));
            }
            cells.push_back(line.substr(from));
            if (cells.size() >= 3) english[cells[0]] = Localization::ToMultiline(cells[2]);
        }
        // The test's own role rows name texts the table lacks: they read as their keys.
        Localization::SetTextRows({[] {}, [](std::string_view key, TextLanguage) -> const std::string* {
                                       auto found = english.find(key);
                                       if (found == english.end()) found = english.emplace(key, key).first;
                                       return &found->second;
                                   }});
    }

    struct BoardView {
        std::vector<engine::Rect> cells;     // each cell's floor quad
        std::vector<engine::Rect> farHeads;  // a role standing on each far-row cell, up to its head
        std::vector<engine::Rect> lifeBars;  // the life bar of a role standing on each cell
    };

    // The board's cells (the default board), the roles on its far row and the life bar of a role on each
    // cell, as the battle scene's camera shows them from `from` at the current display size. A role stands
    // half a unit over its cell, its picture growing up from there along the camera's up, as tall as it
    // grows in a skill swing. Its life bar (the bar templates' 120 x 34) stands `LifeBarInfo::Lift` canvas
    // units above the point where the camera shows the role's cell; the canvas scales with the height.
    BoardView BoardFrom(engine::Vector3 from, int width, int height) {
        engine::Node* rig = ui.Host().CreateChild("TestCameraRoot");
        rig->SetLocalPosition(CameraRoot::PointFor(width, height));
        engine::Node* eye = rig->CreateChild("TestCamera");
        eye->SetLocalPosition(from - CameraRoot::WidePoint);
        eye->SetLocalRotation(engine::Quaternion::LookRotation(BattleScene::kLookAt - BattleScene::kEye));
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetFieldOfView(BattleScene::kFieldOfView);
        BoardView view;
        const float canvas = static_cast<float>(height) / 1080.0f;
        constexpr float half = 0.47f;
        for (int z = 0; z < BattleScene::kDefaultBoardHeight; ++z) {
            for (int x = 0; x < BattleScene::kDefaultBoardWidth; ++x) {
                engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
                for (const float dx : {-half, half}) {
                    for (const float dz : {-half, half}) {
                        const engine::Vector3 p = camera->WorldToScreenPoint(
                            {static_cast<float>(x) + dx, 0.0f, static_cast<float>(z) + dz});
                        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                    }
                }
                view.cells.push_back(engine::Rect::FromMinMax(lo, hi));
                const engine::Vector3 at =
                    camera->WorldToScreenPoint({static_cast<float>(x), 0.0f, static_cast<float>(z)});
                const engine::Vector2 bar{120.0f * canvas, 34.0f * canvas};
                view.lifeBars.push_back(
                    {at.x - bar.x / 2, at.y + LifeBarInfo::Lift * canvas - bar.y / 2, bar.x, bar.y});
            }
        }
        constexpr float tallest = BattleView::RoleSize * 1.22f;
        const engine::Vector3 up = eye->Up() * tallest;
        const engine::Vector3 side = eye->Right() * (tallest * 0.5f);
        for (int x = 0; x < BattleScene::kDefaultBoardWidth; ++x) {
            const engine::Vector3 foot{static_cast<float>(x), 0.5f,
                                       static_cast<float>(BattleScene::kDefaultBoardHeight - 1)};
            engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const engine::Vector3& corner : {foot - side, foot + side, foot - side + up, foot + side + up}) {
                const engine::Vector3 p = camera->WorldToScreenPoint(corner);
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            view.farHeads.push_back(engine::Rect::FromMinMax(lo, hi));
        }
        rig->Destroy();
        return view;
    }

    // Every cell inside the window, and none of the cells, the far-row heads or the life bars under one of
    // the panels (each panel under its own name).
    using Panel = std::pair<std::string, const engine::Node*>;
    static void CheckBoard(const BoardView& board, const std::vector<Panel>& panels, const std::string& size,
                           int width, int height, std::vector<std::string>& faults) {
        for (const engine::Rect& cell : board.cells) {
            EXPECT_TRUE(cell.x >= 0.0f && cell.y >= 0.0f && cell.x + cell.width <= static_cast<float>(width) &&
                        cell.y + cell.height <= static_cast<float>(height))
                << size << ": a board cell lies outside the window";
        }
        using Kept = std::pair<std::string, const std::vector<engine::Rect>*>;
        for (const auto& [what, panel] : panels) {
            for (const auto& [kept, rects] : {Kept{" over the board ", &board.cells},
                                              Kept{" over a far-row role ", &board.farHeads},
                                              Kept{" over a life bar ", &board.lifeBars}}) {
                for (std::string& fault : LayoutCheck::Covering(what + kept + size, *panel, *rects)) {
                    faults.push_back(std::move(fault));
                }
            }
        }
    }

    // The small-text check over each panel given.
    static void CheckTextSizes(const std::vector<Panel>& panels, const std::string& size, int height,
                               std::vector<std::string>& faults) {
        for (const auto& [what, panel] : panels) {
            for (std::string& fault : LayoutCheck::SmallTexts(what + size, *panel, static_cast<float>(height))) {
                faults.push_back(std::move(fault));
            }
        }
    }

    // The sell area shown for a moment over the HUD as it stands: its texts read large enough, it lies on no
    // other text or button, and it covers no board cell or life bar as the camera at `from` shows them.
    void CheckSellArea(engine::Node& sellArea, engine::Vector3 from, const std::string& size, int width, int height,
                       std::vector<std::string>& faults) {
        sellArea.SetActive(true);
        Step(1);
        CheckTextSizes({{"sell area ", &sellArea}}, size, height, faults);
        for (std::string& fault : LayoutCheck::Faults("sell area " + size, static_cast<float>(width),
                                                      static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
        const BoardView board = BoardFrom(from, width, height);
        for (const auto* kept : {&board.cells, &board.lifeBars}) {
            for (std::string& fault : LayoutCheck::Covering("sell area " + size, sellArea, *kept)) {
                faults.push_back(std::move(fault));
            }
        }
        sellArea.SetActive(false);
        Step(1);
    }

    // Fourteen fates of the player's and four of the enemy's shown, and the damage panel with a line for
    // each benched role (the fates' members and the damage dealers are the benched roles).
    void FillFatesAndDamages() {
        auto* fates = mono->Context().Get<FateSystem>();
        ASSERT_NE(fates, nullptr);
        for (int i = 0; i < 14; ++i) {
            auto entry = std::make_shared<FateSystem::FateEntry>(Camp::Player, "Gold");
            entry->AddMember(Keep(i % 8).GetRole());
            fates->GetPlayerFates().push_back(entry);
        }
        for (int i = 0; i < 4; ++i) {
            auto entry = std::make_shared<FateSystem::FateEntry>(Camp::Monster, "Gold");
            for (int k = 0; k < 8; ++k) entry->AddMember(Keep(k).GetRole());
            fates->GetEnemyFates().push_back(entry);
        }
        auto* playerFates = UIManager::Get<PlayerFateUI>();
        ASSERT_NE(playerFates, nullptr);
        playerFates->RefreshFates(false);
        EXPECT_GE(playerFates->ShownItems().size(), 14u);
        auto* enemyFates = UIManager::Get<EnemyFateUI>();
        ASSERT_NE(enemyFates, nullptr);
        enemyFates->RefreshFates();
        EXPECT_GE(enemyFates->ShownItems().size(), 4u);
        for (int i = 0; i < 8; ++i) {
            EventCenter::Instance().Publish(RoleEventKeys::DamageDealt, Keep(i).GetRole(), static_cast<float>(1000 * (i + 1)));
        }
    }
};

TEST_F(HudLayoutTest, AFullBenchTheOpenShopAndThePanelsFitEveryDisplay) {
    ASSERT_NO_FATAL_FAILURE(UseShippedTexts());
    BattleStatusPrefabTypes::Register();
    BattleInfoPanelPrefabTypes::Register();
    ShopPrefabTypes::Register();
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    ASSERT_TRUE(UIManager::IsOpen<ShopUI>());
    // One role bought for the board (the fight needs a fighter), then eight more: the bench is full.
    mode->GetRunStats().SetGold(100);
    shop->BuyOffer(0, {});
    Step(12);
    for (int i = 0; i < BoardSystem::KeepCellCount && !Field(0).GetRole(); ++i) {
        if (std::shared_ptr<RoleEntity> role = Keep(i).GetRole()) {
            Keep(i).RemoveRole();
            Field(0).PlaceRole(role, false);
        }
    }
    ASSERT_NE(Field(0).GetRole(), nullptr);
    int benched = 0;
    for (int tries = 0; tries < 40 && benched < 8; ++tries) {
        shop->BuyOffer(tries % 5, {});
        if (tries % 5 == 4) shop->BuyRefresh();
        Step(12);
        benched = 0;
        for (int i = 0; i < 8; ++i) benched += Keep(i).GetRole() != nullptr;
    }
    ASSERT_EQ(benched, 8);
    for (const char* panel : {"PlayerStatusUI", "PlayerFateUI", "EnemyFateUI", "DamageStatisticUI"}) {
        if (!ui.Ui().IsOpen(panel)) ui.Ui().Open(panel);
        EXPECT_TRUE(ui.Ui().IsOpen(panel)) << panel;
    }
    // The free coins offer, as an ad the player may watch shows it.
    auto* status = UIManager::Get<PlayerStatusUI>();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->showADGroup.Get(), nullptr);
    status->showADGroup->SetActive(true);
    ASSERT_NO_FATAL_FAILURE(FillFatesAndDamages());
    auto* playerFates = UIManager::Get<PlayerFateUI>();
    auto* enemyFates = UIManager::Get<EnemyFateUI>();
    auto* damages = UIManager::Get<DamageStatisticUI>();
    auto* benchBar = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(damages, nullptr);
    ASSERT_NE(benchBar, nullptr);
    ASSERT_NE(benchBar->cardsNum.Get(), nullptr);
    damages->BtnClickOpen();
    // The sell area, as a bench role's drag shows it with its price.
    engine::Node* sellArea = groundInfo->Find("SellArea");
    ASSERT_NE(sellArea, nullptr);
    Step(30);
    // The HUD's panels whose texts must read large enough: the fate lists, the damage panel, the status bar
    // (coins, level, the speed and gear buttons), the bench's count and the sell area.
    const std::vector<Panel> readable{{"fates ", &playerFates->GetNode()},
                                      {"enemy fates ", &enemyFates->GetNode()},
                                      {"damages ", &damages->GetNode()},
                                      {"status ", &status->GetNode()},
                                      {"bench count ", &benchBar->cardsNum->GetNode()}};
    const std::array sizes{std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}};
    std::vector<std::string> faults;
    for (const auto& [width, height] : sizes) {
        ui.Resolution(width, height);
        Step(4);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (std::string& fault :
             LayoutCheck::Faults("HUD " + size, static_cast<float>(width), static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
        CheckTextSizes(readable, size, height, faults);
        // The bench's cards while the shop is open (drawn at 0.7 there): their "i" marks read large enough.
        CheckTextSizes({{"bench hand ", &benchBar->GetNode()}}, size, height, faults);
        // Neither the open shop, nor the full bench's hand, nor the status bar (its bottom buttons) covers a
        // board cell or a role's life bar, as the battle scene's camera shows the board then; the roles on the
        // far row keep their heads below the shop.
        ASSERT_EQ(benchBar->keepGridsParent->ChildCount(), 8u) << "the full bench shows all eight cards";
        CheckBoard(BoardFrom(BattleScene::kShopEye, width, height),
                   {{"shop", &UIManager::Get<ShopUI>()->GetNode()}, {"bench", &benchBar->GetNode()},
                    {"status", &status->GetNode()}},
                   size, width, height, faults);
        // The sell area, as a bench role's drag shows it: readable, on nothing else, over no cell or life bar.
        ASSERT_NO_FATAL_FAILURE(CheckSellArea(*sellArea, BattleScene::kShopEye, size, width, height, faults));
    }
    // A benched role's detail panel, with its stats, skills and equipment slots, over the full HUD.
    ui.Resolution(1920, 1080);
    RoleDetailUI::Show(Keep(0).GetRole());
    Step(10);
    ASSERT_NE(UIManager::Get<RoleDetailUI>(), nullptr);
    for (const auto& [width, height] : sizes) {
        ui.Resolution(width, height);
        Step(4);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (std::string& fault : LayoutCheck::Faults("role detail " + size, static_cast<float>(width),
                                                      static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
        CheckTextSizes({{"role detail ", &UIManager::Get<RoleDetailUI>()->GetNode()}}, size, height, faults);
    }

    // The fight: the shop closed, the camera at its usual eye, the bench still full, the fates and the
    // damages listed again (the fight's start counts the fates afresh).
    ui.Resolution(1920, 1080);
    world->StartBattle();
    ASSERT_TRUE(StepUntil<RoundFightState>());
    ASSERT_FALSE(UIManager::IsOpen<ShopUI>());
    ASSERT_NO_FATAL_FAILURE(FillFatesAndDamages());
    Step(30);
    ASSERT_EQ(damages->CurrentState(), DamageStatisticUI::OpenState) << "the damage panel stays open in the fight";
    for (const auto& [width, height] : sizes) {
        ui.Resolution(width, height);
        Step(4);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (std::string& fault :
             LayoutCheck::Faults("fight HUD " + size, static_cast<float>(width), static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
        CheckTextSizes(readable, "fight " + size, height, faults);
        ASSERT_EQ(benchBar->keepGridsParent->ChildCount(), 8u) << "the full bench shows all eight cards";
        CheckBoard(BoardFrom(BattleScene::kEye, width, height),
                   {{"fight bench", &benchBar->GetNode()}, {"fight status", &status->GetNode()},
                    {"fight fates", &playerFates->GetNode()}, {"fight enemy fates", &enemyFates->GetNode()},
                    {"fight damages", &damages->GetNode()}},
                   size, width, height, faults);
        // The sell area shows only for a drag begun before the fight, and the wait shows the board from the
        // same eye while the shop is closed.
        ASSERT_NO_FATAL_FAILURE(CheckSellArea(*sellArea, BattleScene::kEye, "fight " + size, width, height, faults));
        // The round banners, each once faded in and then left to go: readable, on no other text, and over no
        // board cell (they stand between the HUD's top bar and the board's far edge).
        const BoardView fightBoard = BoardFrom(BattleScene::kEye, width, height);
        // Structured bindings cannot be captured by clang 14's lambdas: the banner check takes copies.
        const auto checkBanner = [&, width = width, height = height](const std::string& what,
                                                                      const engine::Node& banner) {
            CheckTextSizes({{what + " ", &banner}}, size, height, faults);
            for (std::string& fault :
                 LayoutCheck::Faults(what + " " + size, static_cast<float>(width), static_cast<float>(height))) {
                faults.push_back(std::move(fault));
            }
            for (std::string& fault : LayoutCheck::Covering(what + " over the board " + size, banner, fightBoard.cells)) {
                faults.push_back(std::move(fault));
            }
        };
        for (const bool first : {true, false}) {
            FightStartUI::Show(first);
            Step(8);
            ASSERT_TRUE(UIManager::IsOpen<FightStartUI>());
            checkBanner("fight banner", UIManager::Get<FightStartUI>()->GetNode());
            Step(60);
            RoundResultUI::Show(first);
            Step(8);
            ASSERT_TRUE(UIManager::IsOpen<RoundResultUI>());
            checkBanner("round banner", UIManager::Get<RoundResultUI>()->GetNode());
            Step(60);
        }
        EXPECT_TRUE(world->GetStateMachine().IsInState<RoundFightState>()) << size << ": the fight still runs";
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:" << all;
}

}  // namespace
}  // namespace quillfen::test
