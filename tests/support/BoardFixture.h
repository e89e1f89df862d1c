// Test fixtures for the board: the role fixture's roles (real role entities with
// stand-in views and effects) in a battle container with a real battle world and
// board, stand-ins for the shop, the equipment and the battle mode as the board
// sees them; the card flight as the battle effect layer runs it (a 0.3 s tween
// whose completion runs the flight's action); a recorder of the board's events;
// and a UI scene of cells (player, enemy, bench and sell cells as images with
// their handlers), driven by a headless engine on a manual clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/IBoardEquipment.h"
#include "battle/board/KeepGridHandler.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/board/PlayerBoardSlot.h"
#include "battle/board/RoleHandler.h"
#include "battle/board/SellGridHandler.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/IBattleShop.h"
#include "config/RoleCfg.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "core/GameSystem.h"
#include "core/SystemContainer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/BoardRolesFixture.h"
#include "support/EventRecorder.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingBattleScreens.h"
#include "support/RoleFixture.h"
#include "support/ScopedValue.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::test {

// The run's equipment as the board and the roles see it: six slots, and a record
// of what was taken off and handed over.
class FakeEquipment final : public GameSystem, public IEquipmentSystem, public IBoardEquipment {
public:
    static constexpr std::string_view ClassName = "FakeEquipment";
    int GetSlotCount() const override { return 6; }
    void UnequipAll(const std::shared_ptr<RoleEntity>& role) override { unequipped.push_back(role->GetCfg().id); }
    void CollectWornItems(const std::shared_ptr<RoleEntity>& newRole,
                          const std::vector<std::shared_ptr<RoleEntity>>& oldRoles) override {
        std::string entry = newRole->GetCfg().id + "<-";
        for (const auto& old : oldRoles) entry += old->GetCfg().id + ",";
        collected.push_back(entry);
    }
    std::vector<std::string> unequipped;
    std::vector<std::string> collected;
};

// The battle shop's sale as the board relies on it.
class FakeShop final : public GameSystem, public IBattleShop {
public:
    static constexpr std::string_view ClassName = "FakeShop";
    void SellRole(const std::shared_ptr<RoleEntity>& role) override {
        BoardLinks::Post(BoardEventIds::BoardCountChanged);
        role->DestroyCard();
        if (IBoardEquipment* equipment = BoardLinks::Equipment()) equipment->UnequipAll(role);
        const RoleCfg& row = role->GetCfg();
        coins += row.level == 1 ? row.cost : row.level == 2 ? 3 : 5;
        sold.push_back(row.id);
    }
    int coins = 0;
    std::vector<std::string> sold;
};

class FakeMode final : public BattleModeSystem {
public:
    BattleData* GetBattleData() override { return data.get(); }
    // Records every resource change, then applies it as the base does.
    void ChangeResource(RunResource kind, float value) override {
        changes.emplace_back(kind, value);
        BattleModeSystem::ChangeResource(kind, value);
    }
    std::shared_ptr<BattleData> data = std::make_shared<BattleData>();
    std::vector<std::pair<RunResource, float>> changes;
};

// Flies cards as the battle effect layer does: the card's running tweens stop, a
// 0.3 s tween runs, and its completion runs the flight's action once.
class CardFlightStandIn {
public:
    CardFlightStandIn()
        : flights_(EventCenter::Instance().Subscribe(BoardEventIds::RoleCardFlyRequested, this,
                                                     &CardFlightStandIn::OnFly)) {}
    CardFlightStandIn(const CardFlightStandIn&) = delete;
    CardFlightStandIn& operator=(const CardFlightStandIn&) = delete;

    void OnFly(const engine::NodeHandle& cardHandle, GridCell* target, const CardFlightDone& done) {
        engine::Node* card = cardHandle.Get();
        targets.push_back(target);
        if (!card) return;
        engine::TweenManager::Shared().KillTarget(*card, false);
        engine::Tweens::LocalMove(*card, card->LocalPosition(), 0.3f).OnComplete([done] { done(); });
    }
    std::vector<GridCell*> targets;

private:
    EventSubscription flights_;
};

// Records the board's events by short name, in order; each key's recorder keeps its arguments.
class BoardEventLog : public EventLog {
public:
    BoardEventLog() {
        Add(BoardEventIds::BoardRoleSpawned, "Spawned");
        Add(BoardEventIds::BoardRoleRemoved, "Removed");
        Add(BoardEventIds::HudItemRequested, "Hud");
        Add(BoardEventIds::BoardCountChanged, "Count");
        Add(BoardEventIds::RoleInfoRequested, "Info");
        Add(BoardEventIds::CellHoverCleared, "HoverCleared");
        Add(BoardEventIds::RoleDragStarted, "DragStarted");
        Add(BoardEventIds::RoleDropped, "Dropped");
        Add(BoardEventIds::DragGestureStarted, "GestureStarted");
        Add(BoardEventIds::DragGestureEnded, "GestureEnded");
        Add(BoardEventIds::RoleCardFlyRequested, "Fly");
        Add(EventIds::Refused, "Refused");
        Add(RoleEventKeys::CardPlaced, "Card");
    }
};

// Counts a role's death callbacks.
struct DeathCounter {
    int calls = 0;
    void On() { ++calls; }
};

// A battle over a UI scene of cells. Player cells 0..4 at y 420 (x 60 + 90 i),
// enemy cells 0..2 at y 520, bench cells 0..7 at y 100, the sell area at (720, 260);
// each cell handler has a hover marker (node 0) and a placement marker (node 1).
// Roles: Knight (cost 3) and Mage (cost 2) at stars 1 to 3, and Lone, a one-star role.
class BoardTestBed : public BoardRolesFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // The engine cleared the frame tasks: put the tween task back in place.
        engine::TweenManager::Uninstall();
        engine::TweenManager::Install();
        AddStars(KnightsAndMages());

        BuildBoard();
        equipment = &container.Register<FakeEquipment>(std::make_shared<FakeEquipment>(), "EquipmentSystem");
        shop = &container.Register<FakeShop>(std::make_shared<FakeShop>(), "BattleShopSystem");
        const auto modeSystem = std::make_shared<FakeMode>();
        container.Register<BattleModeSystem>(modeSystem);
        mode = modeSystem.get();
        StartWorld(mode->data);

        // Sounds cool down on the game clock, as the audio manager counts them down.
        battleSounds->onSoundWithCooldown = [this](std::string_view clip, float seconds) {
            if (IsCooling(clip)) return;
            boardSounds.push_back(std::string(clip));
            coolUntil[std::string(clip)] = engine::Time::ScaledTime() + seconds;
        };
        battleSounds->isOnCooldown = [this](std::string_view clip) { return IsCooling(clip); };
        // The tips reach the battle's screens of the container, the full bench's event its analytics.
        RegisterScreenPorts(container, battleScreens);
        container.Register<IAnalytics>(recordingAnalytics);

        board->CreateCells();
        engine::Node* boardCanvas = ui.AddCanvas("Board", 0);
        engine::Node* bench = ui.AddCanvas("Bench", 10);
        for (int i = 0; i < kPlayerCells; ++i)
            board->RegisterCell(
                CellKind::player,
                *MakeCell<ModelGridHandler>(boardCanvas, "P" + std::to_string(i), {60.0f + 90.0f * i, 420}), i);
        for (int i = 0; i < kEnemyCells; ++i)
            board->RegisterCell(
                CellKind::enemy,
                *MakeCell<ModelGridHandler>(boardCanvas, "E" + std::to_string(i), {60.0f + 90.0f * i, 520}), i);
        for (int i = 0; i < BoardSystem::KeepCellCount; ++i) {
            engine::Node* cell = MakeCell<KeepGridHandler>(bench, "K" + std::to_string(i), {60.0f + 90.0f * i, 100});
            cell->GetComponent<KeepGridHandler>()->cardRoot = cell->CreateChild("CardRoot")->Handle();
            board->RegisterCell(CellKind::keep, *cell, i);
        }
        board->RegisterCell(CellKind::sale, *MakeCell<SellGridHandler>(bench, "Sell", {720, 260}), 0);
        board->Init();
        cards = bench->CreateChild("Cards");
        // The bench screen's cards, made under one node as the bench bar holds them.
        battleScreens->cardMaker = [this](RoleEntity& role, engine::Vector3 position) {
            engine::Node* card = cards->CreateChild("Card_" + role.GetCfg().id);
            card->SetPosition(position);
            return card->Handle();
        };
        ui.Update();
    }

    void TearDown() override {
        board->Destroy();
        engine::TweenManager::Shared().KillAll();
        engine::TweenManager::Uninstall();
        BoardRolesFixture::TearDown();
    }

    template <class H>
    engine::Node* MakeCell(engine::Node* canvas, const std::string& name, engine::Vector2 at) {
        engine::Image* image = ui.AddImage(canvas, name, at, {80, 80});
        engine::Node& node = image->GetNode();
        auto* handler = node.AddComponent<H>();
        for (const char* marker : {"Hover", "Marker"}) {
            engine::Node* m = node.CreateChild(marker);
            m->SetActive(false);
            handler->Nodes.push_back(m->Handle());
        }
        return &node;
    }

    BoardSystem& Board() { return *board; }
    BattleData& Data() { return *mode->data; }
    GridCell& SellCell() { return *board->GetSellCell(); }
    engine::Node& NodeOf(GridCell& cell) { return cell.GetHandler()->GetNode(); }
    // The effects of the path the stand-in effect system spawned.
    int EffectCount(std::string_view path) const {
        return static_cast<int>(std::count_if(effects->spawned.begin(), effects->spawned.end(),
                                              [&](const auto& e) { return e->path == path; }));
    }
    // How often the role was announced as spawned on the board.
    int SpawnCount(const std::shared_ptr<RoleEntity>& role) const {
        const std::vector<std::shared_ptr<RoleEntity>> spawned = events.Of(BoardEventIds::BoardRoleSpawned).Values();
        return static_cast<int>(std::count(spawned.begin(), spawned.end(), role));
    }
    // The last card made: its position and whether that is an interface position.
    std::pair<engine::Vector3, bool> LastCard() const {
        const auto& cards = events.Of(RoleEventKeys::CardPlaced);
        if (cards.Empty()) {
            ADD_FAILURE() << "no card was made";
            return {};
        }
        return {std::get<1>(cards.Last()), std::get<2>(cards.Last())};
    }

    // A role settled on a bench cell (card arrived), as a purchase leaves it.
    std::shared_ptr<RoleEntity> Bench(int cell, const std::string& id) {
        auto role = Role(id);
        role->CreateCard({}, true);
        KeepCell(cell).PlaceRole(role, false);
        Fly();
        return role;
    }
    void SetPhase(BattlePhase phase) { world->SetPhase(phase); }
    bool IsCooling(std::string_view clip) const {
        const auto found = coolUntil.find(std::string(clip));
        return found != coolUntil.end() && engine::Time::ScaledTime() < found->second;
    }
    // Lets every card flight end (and the end-of-frame destruction run).
    void Fly() { headless.AdvanceSeconds(0.35); }

    HeadlessEngine headless;
    UiTestScene ui;
    PointerDriver pointer;
    CardFlightStandIn flights;
    BoardEventLog events;
    FakeEquipment* equipment = nullptr;
    FakeShop* shop = nullptr;
    FakeMode* mode = nullptr;
    engine::Node* cards = nullptr;
    std::vector<std::string> boardSounds;
    std::map<std::string, double> coolUntil;
    std::shared_ptr<RecordingBattleScreens> battleScreens = std::make_shared<RecordingBattleScreens>();
    std::vector<std::string>& tips = battleScreens->tips;
    std::shared_ptr<RecordingAnalytics> recordingAnalytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::string>& analytics = recordingAnalytics->addedRoles;
};

}  // namespace quillfen::test
