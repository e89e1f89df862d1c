// Test fixtures for the board: stand-ins for the role, the battle world, the shop,
// the equipment, the effects and the battle mode as the board sees them; the card
// flight as the battle effect layer runs it (a 0.3 s tween whose completion runs
// the flight's action); a recorder of the board's events; and a test bed that
// builds a battle scene root with real board, graph and queue over a UI scene
// of cells (player, enemy, bench and sell cells as images with their handlers),
// driven by a headless engine on a manual clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/IBoardEffects.h"
#include "battle/board/IBoardEquipment.h"
#include "battle/board/IBoardRole.h"
#include "battle/board/IBoardShop.h"
#include "battle/board/IBoardWorld.h"
#include "battle/board/KeepGridHandler.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/board/PlayerBoardSlot.h"
#include "battle/board/RoleHandler.h"
#include "battle/board/SellGridHandler.h"
#include "battle/pathing/ISteeringBody.h"
#include "battle/pathing/RoleNavigator.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BoardCellCounts.h"
#include "config/RoleCfg.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "core/GameSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/ConfigFixture.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::test {

// --- a role as the board sees it ---
class FakeBoardRole final : public IBoardRole,
                            public ISteeringBody,
                            public std::enable_shared_from_this<FakeBoardRole> {
public:
    FakeBoardRole(const RoleCfg& row, int level) : row_(&row), level_(level) {}

    const RoleCfg& GetCfg() const override { return *row_; }
    Camp GetCamp() const override { return camp_; }
    void SetCamp(Camp camp) override { camp_ = camp; }
    GridCell* GetGridCell() const override { return cell_; }
    void SetGridCell(GridCell* cell) override { cell_ = cell; }
    RoleNavigator* GetNavigator() override { return navigator_.get(); }
    std::optional<Pose> TryGetLogicPose() const override { return hasView_ ? std::optional(pose_) : std::nullopt; }
    LogicTransformLerp* GetLogicTransform() override { return nullptr; }
    engine::Node* GetCardObject() const override {
        engine::Node* card = card_.Get();
        return card && !card->IsDestroyed() ? card : nullptr;
    }
    engine::Node* CreateCard(engine::Vector3 position, bool isUiPosition) override {
        DestroyCard();
        if (!CardParent()) return nullptr;
        engine::Node* card = CardParent()->CreateChild("Card_" + row_->id);
        card->SetPosition(position);
        card_ = card->Handle();
        cardsMade.push_back({position, isUiPosition});
        return card;
    }
    void DestroyCard() override {
        if (engine::Node* card = GetCardObject()) card->Destroy();
        card_ = {};
    }
    void Despawn() override {
        if (hasView_) ++despawns;
        hasView_ = false;
    }
    void InvokeOnDeath() override { ++deathCalls; }

    // IPathOwner / ISteeringBody
    NavCamp GetNavCamp() const override { return static_cast<NavCamp>(camp_); }
    bool IsDead() const override { return false; }
    bool IsMoving() const override { return false; }
    std::optional<engine::Vector3> TryGetLogicPosition() const override {
        return hasView_ ? std::optional(pose_.position) : std::nullopt;
    }
    bool SendPathTelegram(int message) override {
        telegrams.push_back(message);
        return true;
    }
    engine::Vector3 GetLogicPosition() const override { return pose_.position; }
    void SetLogicPosition(engine::Vector3 p) override { pose_.position = p; }
    void SetLogicRotation(engine::Quaternion r) override { pose_.rotation = r; }

    // What the world's spawn does to a role: a view at the pose, the card gone.
    void Spawn(engine::Vector3 position, engine::Quaternion rotation, std::weak_ptr<IPathBoard> board = {},
               std::weak_ptr<IPathRequestQueue> queue = {}) {
        if (!navigator_) navigator_ = std::make_unique<RoleNavigator>(*this, *this, std::move(board), std::move(queue));
        DestroyCard();
        hasView_ = true;
        pose_ = {position, rotation};
        ++spawns;
    }
    void GiveView(engine::Vector3 position) {
        hasView_ = true;
        pose_.position = position;
    }
    int Level() const { return level_; }

    // Where cards are made (the bench bar); none: no card can be made.
    static engine::Node*& CardParent() {
        static engine::Node* parent = nullptr;
        return parent;
    }

    struct CardMade {
        engine::Vector3 position;
        bool isUiPosition;
    };
    std::vector<CardMade> cardsMade;
    std::vector<int> telegrams;
    int spawns = 0;
    int despawns = 0;
    int deathCalls = 0;

private:
    const RoleCfg* row_;
    int level_;
    Camp camp_ = Camp::None;
    GridCell* cell_ = nullptr;
    std::unique_ptr<RoleNavigator> navigator_;
    bool hasView_ = false;
    Pose pose_{{}, engine::Quaternion::Identity()};
    engine::NodeHandle card_;
};

inline FakeBoardRole& Fake(const std::shared_ptr<IBoardRole>& role) {
    return dynamic_cast<FakeBoardRole&>(*role);
}

// --- the battle's systems as the board sees them ---
class FakeBattleWorld final : public GameSystem, public IBoardWorld {
public:
    static constexpr std::string_view ClassName = "FakeBattleWorld";
    std::int32_t GetPhaseValue() const override { return phase; }
    bool SpawnRole(Camp camp, const std::shared_ptr<IBoardRole>& role, engine::Vector3 position,
                   engine::Quaternion rotation) override {
        role->SetCamp(camp);
        Fake(role).Spawn(position, rotation);
        auto& list = camp == Camp::Player ? players : monsters;
        if (std::find(list.begin(), list.end(), role) != list.end()) return false;
        list.push_back(role);
        return true;
    }
    void RemoveRole(const std::shared_ptr<IBoardRole>& role) override {
        std::erase(players, role);
        std::erase(monsters, role);
    }
    void WithdrawRoleToKeepSlot(PlayerBoardSlot& slot) override {
        ++withdrawals;
        for (GridCell* cell : BoardLinks::Board()->GetKeepCells()) {
            if (!cell->GetRole()) {
                cell->MoveFrom(&slot);
                return;
            }
        }
        const std::shared_ptr<IBoardRole> role = slot.GetRole();
        slot.RemoveRole();
        if (IBoardShop* shop = BoardLinks::Shop()) shop->SellRole(role);
    }
    int GetOwnedRoleLevel(const RoleCfg&) const override { return ownedLevel; }

    std::int32_t phase = Preparing;
    int ownedLevel = 4;
    int withdrawals = 0;
    std::vector<std::shared_ptr<IBoardRole>> players;
    std::vector<std::shared_ptr<IBoardRole>> monsters;
};

class FakeEquipment final : public GameSystem, public IBoardEquipment {
public:
    static constexpr std::string_view ClassName = "FakeEquipment";
    void UnequipAll(const std::shared_ptr<IBoardRole>& role) override { unequipped.push_back(role->GetCfg().id); }
    void CollectWornItems(const std::shared_ptr<IBoardRole>& newRole,
                          const std::vector<std::shared_ptr<IBoardRole>>& oldRoles) override {
        std::string entry = newRole->GetCfg().id + "<-";
        for (const auto& old : oldRoles) entry += old->GetCfg().id + ",";
        collected.push_back(entry);
    }
    std::vector<std::string> unequipped;
    std::vector<std::string> collected;
};

class FakeShop final : public GameSystem, public IBoardShop {
public:
    static constexpr std::string_view ClassName = "FakeShop";
    void SellRole(const std::shared_ptr<IBoardRole>& role) override {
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

class FakeEffects final : public GameSystem, public IBoardEffects {
public:
    static constexpr std::string_view ClassName = "FakeEffects";
    void SpawnEffect(std::string_view path, engine::Vector3 position, engine::Quaternion) override {
        spawned.push_back({std::string(path), position});
    }
    // How many effects of the path were spawned.
    int Count(std::string_view path) const {
        return static_cast<int>(
            std::count_if(spawned.begin(), spawned.end(), [&](const auto& e) { return e.path == path; }));
    }
    struct Spawned {
        std::string path;
        engine::Vector3 position;
    };
    std::vector<Spawned> spawned;
};

class FakeMode final : public BattleModeSystem {
public:
    BattleData* GetBattleData() override { return &data; }
    void StartMode() override {}
    void EndMode() override {}
    void PrepareRound() override {}
    void PrepareFight() override {}
    void ApplyRoundResult(bool, int) override {}
    void OnRoundOver() override {}
    bool TryFinishRound() override { return false; }
    void SettleFightRewards(bool) override {}
    BattleData data;
};

// Flies cards as the battle effect layer does: the card's running tweens stop, a
// 0.3 s tween runs, and its completion runs the flight's action once.
class CardFlightStandIn {
public:
    CardFlightStandIn() { EventCenter::Instance().AddListener(BoardEventIds::RoleCardFlyRequested, Callback()); }
    ~CardFlightStandIn() { EventCenter::Instance().RemoveListener(BoardEventIds::RoleCardFlyRequested, Callback()); }
    CardFlightStandIn(const CardFlightStandIn&) = delete;
    CardFlightStandIn& operator=(const CardFlightStandIn&) = delete;

    void OnFly(const EventArgs& args) {
        engine::Node* card = std::any_cast<engine::NodeHandle>(args.at(0)).Get();
        targets.push_back(std::any_cast<GridCell*>(args.at(1)));
        CardFlightDone done = std::any_cast<CardFlightDone>(args.at(2));
        if (!card) return;
        engine::TweenManager::Shared().KillTarget(*card, false);
        engine::Tweens::LocalMove(*card, card->LocalPosition(), 0.3f).OnComplete([done] { done(); });
    }
    std::vector<GridCell*> targets;

private:
    EventCallback Callback() { return EventCallback(this, &CardFlightStandIn::OnFly); }
};

// Records the board's events by name, in order, with the argument arrays.
class BoardEventLog {
public:
    BoardEventLog() {
        for (const auto& [name, key] : Keys()) {
            auto* listener = listeners_.emplace_back(std::make_unique<Listener>(this, name)).get();
            EventCenter::Instance().AddListener(key, EventCallback(listener, &Listener::On));
        }
    }
    ~BoardEventLog() {
        std::size_t i = 0;
        for (const auto& [name, key] : Keys())
            EventCenter::Instance().RemoveListener(key, EventCallback(listeners_[i++].get(), &Listener::On));
    }
    BoardEventLog(const BoardEventLog&) = delete;
    BoardEventLog& operator=(const BoardEventLog&) = delete;

    std::vector<std::string> names;
    std::vector<EventArgs> args;
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), std::string(name)));
    }
    void Clear() {
        names.clear();
        args.clear();
    }

private:
    struct Listener {
        Listener(BoardEventLog* l, std::string n) : log(l), name(std::move(n)) {}
        void On(const EventArgs& a) {
            log->names.push_back(name);
            log->args.push_back(a);
        }
        BoardEventLog* log;
        std::string name;
    };
    static const std::vector<std::pair<std::string, std::string_view>>& Keys() {
        static const std::vector<std::pair<std::string, std::string_view>> keys = {
            {"Spawned", BoardEventIds::BoardRoleSpawned},
            {"Removed", BoardEventIds::BoardRoleRemoved},
            {"Hud", BoardEventIds::HudItemRequested},
            {"Count", BoardEventIds::BoardCountChanged},
            {"Info", BoardEventIds::RoleInfoRequested},
            {"HoverCleared", BoardEventIds::CellHoverCleared},
            {"DragStarted", BoardEventIds::RoleDragStarted},
            {"Dropped", BoardEventIds::RoleDropped},
            {"GestureStarted", BoardEventIds::DragGestureStarted},
            {"GestureEnded", BoardEventIds::DragGestureEnded},
            {"Fly", BoardEventIds::RoleCardFlyRequested},
            {"Refused", EventIds::Refused}};
        return keys;
    }
    std::vector<std::unique_ptr<Listener>> listeners_;
};

// One role table line of the given cells (36 cells, the rest empty).
inline std::string RoleRow(const std::string& id, const std::string& upgradeId, const std::string& className, int cost,
                           int level) {
    std::vector<std::string> cells(36);
    cells[0] = id;
    cells[1] = upgradeId;
    cells[5] = className;
    cells[14] = std::to_string(cost);
    cells[15] = std::to_string(level);
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "|" : "") + cells[i];
    return line;
}

// Knight (cost 3) and Mage (cost 2) at stars 1 to 3, and Lone, a one-star role.
inline std::string RoleTable() {
    return RoleRow("Knight_1", "Knight_2", "Knight", 3, 1) + "\n" + RoleRow("Knight_2", "Knight_3", "Knight", 3, 2) +
           "\n" + RoleRow("Knight_3", "", "Knight", 3, 3) + "\n" + RoleRow("Mage_1", "Mage_2", "Mage", 2, 1) + "\n" +
           RoleRow("Mage_2", "Mage_3", "Mage", 2, 2) + "\n" + RoleRow("Mage_3", "", "Mage", 2, 3) + "\n" +
           RoleRow("Lone_1", "Lone_2", "Lone", 1, 1);
}

// A battle scene over a UI scene of cells. Player cells 0..4 at y 420 (x 60 + 90 i),
// enemy cells 0..2 at y 520, bench cells 0..7 at y 100, the sell area at (720, 260);
// each cell handler has a hover marker (node 0) and a placement marker (node 1).
class BoardTestBed : public ::testing::Test {
protected:
    static constexpr int kPlayerCells = 5;
    static constexpr int kEnemyCells = 3;

    void SetUp() override {
        // The engine cleared the frame tasks: put the tween task back in place.
        engine::TweenManager::Uninstall();
        engine::TweenManager::Install();
        tables.Set("RoleCfg", RoleTable());
        BattleSystemCatalog::Clear();
        BoardCatalogEntries::Add();
        BattleSystemCatalog::AddType<FakeBattleWorld>("BattleWorld");
        BattleSystemCatalog::AddType<FakeEffects>("EffectSystem");
        BattleSystemCatalog::AddType<FakeEquipment>("EquipmentSystem");
        BattleSystemCatalog::AddType<FakeShop>("BattleShopSystem");
        BattleSystemCatalog::Add("SimulatorModeSystem", [](ISystemContainer& c, std::string_view key) {
            c.Register<BattleModeSystem>(std::make_shared<FakeMode>(), key);
        });
        BattleMono::SetModeSource([] { return std::optional(GameMode::Simulator); });
        BoardSystem::SetRoleMaker(
            [](const RoleCfg& row, int level) { return std::make_shared<FakeBoardRole>(row, level); });
        // Sounds cool down on the game clock, as the audio manager counts them down.
        BoardFeedback::SetHandlers({[this](std::string_view clip, float seconds) {
                                        if (IsCooling(clip)) return;
                                        sounds.push_back(std::string(clip));
                                        coolUntil[std::string(clip)] = engine::Time::ScaledTime() + seconds;
                                    },
                                    [this](std::string_view clip) { return IsCooling(clip); },
                                    [this](std::string_view key) { tips.push_back(std::string(key)); },
                                    [this](std::string_view id) { analytics.push_back(std::string(id)); }});

        engine::Node* board = ui.AddCanvas("Board", 0);
        engine::Node* bench = ui.AddCanvas("Bench", 10);
        BattleMono::Settings settings;
        settings.groupNodes.resize(2);
        for (int i = 0; i < kPlayerCells; ++i)
            settings.groupNodes[0].Nodes.push_back(
                MakeCell<ModelGridHandler>(board, "P" + std::to_string(i), {60.0f + 90.0f * i, 420})->Handle());
        for (int i = 0; i < kEnemyCells; ++i)
            settings.groupNodes[1].Nodes.push_back(
                MakeCell<ModelGridHandler>(board, "E" + std::to_string(i), {60.0f + 90.0f * i, 520})->Handle());
        unitParent = engine::Node::Create("Units");
        settings.unitParent = unitParent->Handle();
        root = engine::Node::Create("Battle");
        mono = root->AddComponent<BattleMono>(std::move(settings));
        mono->Start();

        for (int i = 0; i < BoardSystem::KeepCellCount; ++i) {
            engine::Node* cell = MakeCell<KeepGridHandler>(bench, "K" + std::to_string(i), {60.0f + 90.0f * i, 100});
            auto* handler = cell->GetComponent<KeepGridHandler>();
            handler->cardRoot = cell->CreateChild("CardRoot")->Handle();
            Board().RegisterCell(CellKind::keep, *handler, i);
        }
        engine::Node* sell = MakeCell<SellGridHandler>(bench, "Sell", {720, 260});
        Board().RegisterCell(CellKind::sale, *sell->GetComponent<SellGridHandler>(), 0);
        cards = bench->CreateChild("Cards");
        FakeBoardRole::CardParent() = cards;
        ui.Update();
    }

    void TearDown() override {
        FakeBoardRole::CardParent() = nullptr;
        engine::TweenManager::Shared().KillAll();
        engine::TweenManager::Uninstall();
        if (mono) mono->OnDestroy();
        BoardSystem::SetRoleMaker({});
        BoardFeedback::SetHandlers({});
        BattleSystemCatalog::Clear();
        BattleMono::SetModeSource({});
        BoardCellCounts::PlayerCellCount = BoardCellCounts::EnemyCellCount = BoardCellCounts::Default;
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

    BoardSystem& Board() { return *BattleMono::GetSystem<BoardSystem>(); }
    FakeBattleWorld& World() { return *BattleMono::GetSystem<FakeBattleWorld>("BattleWorld"); }
    FakeShop& Shop() { return *BattleMono::GetSystem<FakeShop>("BattleShopSystem"); }
    FakeEffects& Effects() { return *BattleMono::GetSystem<FakeEffects>("EffectSystem"); }
    FakeEquipment& Equipment() { return *BattleMono::GetSystem<FakeEquipment>("EquipmentSystem"); }
    BattleData& Data() { return *BoardLinks::Data(); }
    GridCell& PlayerCell(int i) { return *Board().GetPlayerCells()[static_cast<std::size_t>(i)]; }
    GridCell& EnemyCell(int i) { return *Board().GetEnemyCells()[static_cast<std::size_t>(i)]; }
    GridCell& KeepCell(int i) { return *Board().GetKeepCells()[static_cast<std::size_t>(i)]; }
    GridCell& SellCell() { return *Board().GetSellCell(); }
    engine::Node& NodeOf(GridCell& cell) { return cell.GetHandler()->GetNode(); }
    // The id on the cell, "" when empty.
    static std::string IdOn(const GridCell& cell) { return cell.GetRole() ? cell.GetRole()->GetCfg().id : ""; }

    std::shared_ptr<IBoardRole> MakeRole(const std::string& id, int level = 1) {
        return std::make_shared<FakeBoardRole>(*ConfigTables::Get<RoleCfg>(id), level);
    }
    // A role settled on a bench cell (card arrived), as a purchase leaves it.
    std::shared_ptr<IBoardRole> Bench(int cell, const std::string& id) {
        auto role = MakeRole(id);
        role->CreateCard({}, true);
        KeepCell(cell).PlaceRole(role, false);
        Fly();
        return role;
    }
    // A role on the battlefield on a player cell.
    std::shared_ptr<IBoardRole> Field(int cell, const std::string& id) {
        auto role = MakeRole(id);
        PlayerCell(cell).PlaceRole(role, false);
        return role;
    }
    bool IsCooling(std::string_view clip) const {
        const auto found = coolUntil.find(std::string(clip));
        return found != coolUntil.end() && engine::Time::ScaledTime() < found->second;
    }
    // Lets every card flight end (and the end-of-frame destruction run).
    void Fly() { headless.AdvanceSeconds(0.35); }

    HeadlessEngine headless;
    ScopedConfigTables tables;
    UiTestScene ui;
    PointerDriver pointer;
    CardFlightStandIn flights;
    BoardEventLog events;
    engine::Node::Ptr root;
    engine::Node::Ptr unitParent;
    BattleMono* mono = nullptr;
    engine::Node* cards = nullptr;
    std::vector<std::string> sounds;
    std::map<std::string, double> coolUntil;
    std::vector<std::string> tips;
    std::vector<std::string> analytics;
};

}  // namespace quillfen::test
