// The battle HUD at its fullest, on a real endless run: every bench cell
// taken, the shop open, the free coins offer, a long list of fates and the
// damage panel open with a line for each role, then a benched role's detail
// panel over it, checked for what a player could not read or press at three
// display sizes, and for a board cell or a far-row role's head that the shop,
// the bench or a button would hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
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
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/PlayerFateUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/ShopUI.h"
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

    struct ShopView {
        std::vector<engine::Rect> cells;     // each cell's floor quad
        std::vector<engine::Rect> farHeads;  // a role standing on each far-row cell, up to its head
    };

    // The board's cells (the default board) and the roles on its far row as the battle scene's camera
    // shows them while the shop is open, at the current display size. A role stands half a unit over its
    // cell, its picture growing up from there along the camera's up, as tall as it grows in a skill swing.
    ShopView BoardWithTheShopOpen(int width, int height) {
        engine::Node* rig = ui.Host().CreateChild("ShopCameraRoot");
        rig->SetLocalPosition(CameraRoot::PointFor(width, height));
        engine::Node* eye = rig->CreateChild("ShopCamera");
        eye->SetLocalPosition(BattleScene::kShopEye - CameraRoot::WidePoint);
        eye->SetLocalRotation(engine::Quaternion::LookRotation(BattleScene::kLookAt - BattleScene::kEye));
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetFieldOfView(BattleScene::kFieldOfView);
        std::vector<engine::Rect> cells;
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
                cells.push_back(engine::Rect::FromMinMax(lo, hi));
            }
        }
        std::vector<engine::Rect> heads;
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
            heads.push_back(engine::Rect::FromMinMax(lo, hi));
        }
        rig->Destroy();
        return {std::move(cells), std::move(heads)};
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
    // Eight roles bought: the bench is full.
    mode->GetRunStats().SetGold(100);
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
    // A long list of the player's fates (the run's fate system keeps what the panel shows).
    auto* fates = mono->Context().Get<FateSystem>();
    ASSERT_NE(fates, nullptr);
    for (int i = 0; i < 14; ++i) {
        auto entry = std::make_shared<FateSystem::FateEntry>(Camp::Player, "Gold");
        entry->AddMember(Keep(i % 8).GetRole());
        fates->GetPlayerFates().push_back(entry);
    }
    // And a few of the enemy's, reached (its list shows no others).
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
    // The damage panel open, a line for each of the eight roles.
    auto* damages = UIManager::Get<DamageStatisticUI>();
    ASSERT_NE(damages, nullptr);
    for (int i = 0; i < 8; ++i) {
        EventCenter::Instance().Dispatch(RoleEventKeys::DamageDealt,
                                         {Keep(i).GetRole(), static_cast<float>(1000 * (i + 1))});
    }
    damages->BtnClickOpen();
    Step(30);
    std::vector<std::string> faults;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
        ui.Resolution(width, height);
        Step(4);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (std::string& fault :
             LayoutCheck::Faults("HUD " + size, static_cast<float>(width), static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
        // The fate lists' names and counts are drawn large enough to read.
        for (const UIBase* list : {static_cast<const UIBase*>(playerFates), static_cast<const UIBase*>(enemyFates)}) {
            for (std::string& fault :
                 LayoutCheck::SmallTexts("fates " + size, list->GetNode(), static_cast<float>(height))) {
                faults.push_back(std::move(fault));
            }
        }
        // Neither the open shop, nor the full bench's hand, nor the bottom buttons cover a board cell, as the
        // battle scene's camera shows the board then; the roles on the far row keep their heads below the shop.
        const ShopView board = BoardWithTheShopOpen(width, height);
        for (const engine::Rect& cell : board.cells) {
            EXPECT_TRUE(cell.x >= 0.0f && cell.y >= 0.0f && cell.x + cell.width <= static_cast<float>(width) &&
                        cell.y + cell.height <= static_cast<float>(height))
                << size << ": a board cell lies outside the window";
        }
        const engine::Node& shopNode = UIManager::Get<ShopUI>()->GetNode();
        auto* benchBar = UIManager::Get<KeepGridsUI>();
        ASSERT_NE(benchBar, nullptr);
        ASSERT_EQ(benchBar->keepGridsParent->ChildCount(), 8u) << "the full bench shows all eight cards";
        using Panel = std::pair<std::string, const engine::Node*>;
        for (const auto& [what, panel] : {Panel{"shop ", &shopNode}, Panel{"bench ", &benchBar->GetNode()},
                                          Panel{"status ", &status->GetNode()}}) {
            for (std::string& fault : LayoutCheck::Covering(what + size, *panel, board.cells)) {
                faults.push_back(std::move(fault));
            }
        }
        for (std::string& fault : LayoutCheck::Covering("shop over a far-row role " + size, shopNode, board.farHeads)) {
            faults.push_back(std::move(fault));
        }
    }
    // A benched role's detail panel, with its stats, skills and equipment slots, over the full HUD.
    ui.Resolution(1920, 1080);
    RoleDetailUI::Show(std::any(Keep(0).GetRole()));
    Step(10);
    ASSERT_NE(UIManager::Get<RoleDetailUI>(), nullptr);
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
        ui.Resolution(width, height);
        Step(4);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (std::string& fault : LayoutCheck::Faults("role detail " + size, static_cast<float>(width),
                                                      static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
        for (std::string& fault : LayoutCheck::SmallTexts("role detail " + size, UIManager::Get<RoleDetailUI>()->GetNode(),
                                                          static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:" << all;
}

}  // namespace
}  // namespace quillfen::test
