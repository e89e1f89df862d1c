// A whole endless run on the battle scene root with every run and battle system
// the catalog makes (world, board, graph, path queue, fates and their effects,
// the modifiers, rewards, new-player track, screens bridge, equipment, role
// shop, equipment shop, the endless controller and its record): buy, merge,
// equip, fight, save between rounds, throw the scene and the save manager away,
// load, and find the run as it was. The role views and effects are the role
// fixture's (the battle's own join them through the scene root separately).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "config/EquipmentCfg.h"
#include "config/FateEffectType.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "meta/save/SaveFileManager.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/fates/FateSystem.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/EndlessData.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "support/EndlessBattleRoot.h"
#include "support/EndlessRunBattle.h"
#include "support/RoleFixture.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedFrameClock.h"
#include "support/ScopedValue.h"
#include "support/UiTestScene.h"

namespace quillfen::test {
namespace {

constexpr int kPlayerCells = 5;
constexpr int kEnemyCells = 6;
constexpr const char* kDevice = "run-join-test-device";

// Everything of a run that a player could see, in one comparable record.
struct RunView {
    std::vector<std::string> offers;
    bool locked = false;
    int shopSeed = 0;
    std::vector<std::string> equipmentOffers;
    std::vector<std::string> bag;
    int slots = 0;
    std::vector<std::string> field;  // per player cell: role id and its worn items
    std::vector<std::string> bench;
    std::vector<std::string> fates;  // id:members
    int coins = 0, hp = 0, wave = 0, exp = 0, level = 0;
    bool operator==(const RunView&) const = default;
};

std::string ItemRow(const std::string& id, const std::string& upgrade, int rank, bool inShop, int price) {
    return id + "|1|name|desc|icon|1|Equip|" + upgrade + "|skill|0|" + std::to_string(rank) + "|" +
           (inShop ? "1" : "0") + "|" + std::to_string(price) + "|2|1|1|text|";
}

class RunJoinTest : public RoleFixture, protected EndlessBattleRoot {
protected:
    // The battle root's world, not the role fixture's stand-in.
    using EndlessBattleRoot::world;

    void SetUp() override {
        RoleFixture::SetUp();
        struct Star {
            const char* id;
            const char* upgrade;
            int star;
        };
        for (const Star& s : {Star{"Pup_1", "Pup_2", 1}, Star{"Pup_2", "Pup_3", 2}, Star{"Pup_3", "", 3}}) {
            RoleRowBuilder row;
            row.id = s.id;
            row.className = "Pup";
            row.star = s.star;
            row.health = 100000;
            row.fates = "Gold||";
            AddRoleRow(row);
        }
        AddFoeRows();
        AddEquipmentRow(ItemRow("Sword", "Sword2", 5, true, 3));
        AddEquipmentRow(ItemRow("Sword2", "", 6, false, 0));
        AddEquipmentRow(ItemRow("Shield", "", 3, true, 2));
        AddEquipmentRow(ItemRow("Ring", "", 4, true, 2));
        // One member reaches the fate's survive reward: 5 coins.
        tables.Set("FateCfg", "Gold|i|n|d|e|g|Gold|" +
                                  std::to_string(static_cast<int>(FateEffectType::SurviveRewards)) + "|1|1,5||||||");
        AddOneFoeWave(tables);
        MakeRole("Foe_1");  // commits the tables
        for (const char* id : {"Pup_1", "Pup_2", "Pup_3"}) {
            RoleCfg* row = ConfigTables::Get<RoleCfg>(id);
            row->cost = 1;
        }
        ConfigTables::Get<RoleCfg>("Pup_1")->upgradeId = "Pup_2";
        ConfigTables::Get<RoleCfg>("Pup_2")->upgradeId = "Pup_3";
        runStart = EndlessRunStart("Pup_1");

        RegisterEndlessRunBattle(views, effects);

        MakeSaveFolder("run-join");
    }

    void TearDown() override {
        Drop();
        ClearRunGlobals();
        RoleFixture::TearDown();
    }

    // A battle scene as a new process would make it: a fresh save manager over
    // the same folder, the scene's cells, the root woken and started.
    void Start() {
        OpenSaves(kDevice);
        StartOnTestScene(kPlayerCells, kEnemyCells);
        equipment = BattleRuntime::GetSystem<EquipmentSystem>();
        equipmentShop = BattleRuntime::GetSystem<EquipmentShopSystem>();
        fates = BattleRuntime::GetSystem<FateSystem>();
        ASSERT_TRUE(equipment && equipmentShop && fates);
    }

    // The scene and everything of the run in memory go.
    void Drop() { DropTestScene(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock.Frame(0.034f);
            mono->Step(0.034f);
        }
    }
    void StepFrame() override { Step(); }
    // A round from the shop to the rewards screen, the enemies struck down at once.
    void FightAndWin() {
        ASSERT_TRUE(StepUntil<RoundWaitState>());
        shownRewards.clear();
        world->StartBattle();
        ASSERT_TRUE(StepUntil<RoundFightState>());
        for (const auto& foe : world->monsterRoles) foe->SetDead(true);
        for (int i = 0; i < 400 && shownRewards.empty(); ++i) Step();
        ASSERT_FALSE(shownRewards.empty()) << "the round was settled with its rewards";
    }

    static std::string IdOn(const GridCell& cell) { return cell.GetRole() ? cell.GetRole()->GetCfg().id : ""; }

    RunView View() {
        RunView v;
        for (int i = 0; i < BattleShopSystem::OfferCount; ++i) v.offers.push_back(shop->GetOffer(i));
        v.locked = shop->IsLocked();
        v.shopSeed = shop->GetRandomSeed();
        for (int i = 0; i < EquipmentShopSystem::OfferCount; ++i)
            v.equipmentOffers.push_back(equipmentShop->GetOffer(i));
        for (const auto& item : equipment->GetBag()) v.bag.push_back(item->GetCfg().id);
        v.slots = equipment->GetSlotCount();
        for (GridCell* cell : board->PlayerGridCells()) {
            std::string entry = IdOn(*cell);
            if (cell->GetRole()) {
                for (const std::string& id : equipment->GetWornIds(cell->GetRole())) entry += " " + id;
            }
            v.field.push_back(entry);
        }
        for (GridCell* cell : board->KeepGridCells()) v.bench.push_back(IdOn(*cell));
        for (const auto& entry : fates->GetPlayerFates())
            v.fates.push_back(entry->fateId + ":" + std::to_string(entry->GetMemberCount()) + "@" +
                              std::to_string(entry->level));
        RunStats& stats = mode->GetRunStats();
        v.coins = stats.GetCoin();
        v.hp = stats.GetHp();
        v.wave = stats.GetWave();
        v.exp = stats.GetExp();
        v.level = stats.GetLevel();
        return v;
    }

    EquipmentSystem* equipment = nullptr;
    EquipmentShopSystem* equipmentShop = nullptr;
    FateSystem* fates = nullptr;
    // The rewards the reward screen was last set up with.
    std::vector<BattleItemEntry>& shownRewards = recordingScreens->fightRewards;
    std::vector<std::string>& screens = recordingScreens->opened;  // the screens the battle opened
};

TEST_F(RunJoinTest, ARunSavedBetweenRoundsComesBackAsItWasWithEveryRealSystem) {
    Start();
    EXPECT_TRUE(std::filesystem::exists(saves->PathOf<EndlessData>())) << "a new run is stored at once";
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    // The round's start drew the shop.
    for (int i = 0; i < BattleShopSystem::OfferCount; ++i) EXPECT_EQ(shop->GetOffer(i), "Pup_1") << i;

    // Buy three copies: they merge into one of the next star.
    mode->GetRunStats().SetGold(60);
    for (int i = 0; i < 3; ++i) shop->BuyOffer(i, {});
    int merged = -1;
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i)
        if (IdOn(Keep(i)) == "Pup_2") merged = i;
    ASSERT_GE(merged, 0) << "three bought copies merged on the bench";
    EXPECT_EQ(IdOn(Keep((merged + 1) % BoardSystem::KeepCellCount)), "");
    shop->BuyOffer(3, {});  // one more stays on the bench
    // Onto the field, with a merged sword worn and a shield in the bag.
    std::shared_ptr<RoleEntity> fighter = Keep(merged).GetRole();
    Keep(merged).RemoveRole();
    Field(0).PlaceRole(fighter, false);
    ASSERT_TRUE(equipment->AddToBag("Sword"));
    ASSERT_TRUE(equipment->AddToBag("Sword"));
    ASSERT_EQ(equipment->GetBag().size(), 1u);
    EXPECT_EQ(equipment->GetBag()[0]->GetCfg().id, "Sword2") << "two equal items merged in the bag";
    ASSERT_TRUE(equipment->EquipFromBag(fighter, equipment->GetBag()[0], 0));
    ASSERT_TRUE(equipment->AddToBag("Shield"));
    shop->SetLocked(true);

    // The fight: the fate of the survivor pays through the run controller.
    const int coinsBefore = mode->GetRunStats().GetCoin();
    FightAndWin();
    ASSERT_GE(shownRewards.size(), 3u);
    EXPECT_EQ(shownRewards[0].type, BattleItemType::Coin);
    EXPECT_EQ(shownRewards[0].count, 5) << "the fate's survive reward comes first";
    EXPECT_EQ(shownRewards[1].type, BattleItemType::Exp);
    EXPECT_EQ(mode->GetRunStats().GetCoin(), coinsBefore + 5 + shownRewards[2].count);

    // The rewards screen is done: the round is stored and the next one starts.
    mode->CompleteRound();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    const RunView before = View();
    EXPECT_FALSE(before.locked) << "the lock kept the offers for one round start";
    EXPECT_EQ(before.offers, (std::vector<std::string>{"", "", "", "", "Pup_1"}));
    EXPECT_EQ(before.field[0], "Pup_2 Sword2");
    EXPECT_EQ(before.bag, std::vector<std::string>{"Shield"});
    EXPECT_EQ(before.fates, std::vector<std::string>{"Gold:1@0"});
    std::optional<EndlessData> stored = saves->Load<EndlessData>();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->BattleData->Locked);

    // A new process: nothing of the run is left in memory but the files.
    Drop();
    Start();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    EXPECT_EQ(View(), before);

    // Without the lock the next round's start draws anew.
    FightAndWin();
    mode->CompleteRound();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    const RunView next = View();
    EXPECT_NE(next.shopSeed, before.shopSeed);
    for (int i = 0; i < BattleShopSystem::OfferCount; ++i) EXPECT_EQ(next.offers[static_cast<std::size_t>(i)], "Pup_1");
    EXPECT_EQ(next.wave, before.wave + 1);
    EXPECT_FALSE(logs.Contains(engine::LogLevel::Warning, "is not the system the run needs"));
}

}  // namespace
}  // namespace quillfen::test
