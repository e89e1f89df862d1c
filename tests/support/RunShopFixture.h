// Test fixtures for the run's shops and equipment: the role fixture's roles in
// a battle container with a real battle world and board (cells without scene
// handlers, so bench placements settle at once), the real equipment system,
// battle shop and equipment shop, and a mode controller that keeps the coins
// in its RunStats with the run's coin cap. Tips, sounds and events are recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/RunEventKeys.h"
#include "config/EquipmentCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/SystemContainer.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/shop/BattleShopSystem.h"
#include "battle/world/RunStart.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/IModeCoins.h"
#include "support/BoardRolesFixture.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingBattleScreens.h"
#include "support/RoleFixture.h"
#include "support/ScopedValue.h"

namespace quillfen::test {

// A mode controller as the shops see it: coins in RunStats, spent as asked,
// gained up to 100 and not at all above 99, each change told as the mode tells it.
class CoinMode final : public BattleModeSystem, public IModeCoins {
public:
    BattleData* GetBattleData() override { return data.get(); }
    bool IsSimulator() const override { return simulator; }

    bool CanAfford(int price) const override { return const_cast<CoinMode*>(this)->GetRunStats().GetCoin() >= price; }
    void SpendCoin(int price) override {
        GetRunStats().SetGold(GetRunStats().GetCoin() - price);
        spent.push_back(price);
        EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    }
    void GainCoin(int amount) override {
        const int coins = GetRunStats().GetCoin();
        if (coins > 99) return;
        GetRunStats().SetGold(std::min(100, coins + amount));
        EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    }

    std::shared_ptr<BattleData> data = std::make_shared<BattleData>();
    std::vector<int> spent;
    bool simulator = false;
};

struct ItemSpec {
    std::string id;
    std::string upgrade;
    int rank = 0;
    bool inShop = false;
    int price = 0;
    int minLevel = 1;
    float weight = 1.0f;
    std::string modifiers;  // cells 17 on, e.g. "40|10"
};

// Roles: Knight (cost 3) and Mage (cost 2) at stars 1 to 3, Lone and Pup (cost 1),
// Giant (cost 4) and Dragon (cost 5). Equipment: Sword -> Sword2 -> Sword3 (ranks 5, 6, 7;
// with Attack modifiers), Shield (rank 3) and Ring (rank 5) that never merge, Cursed
// whose upgrade names no row; Boots, Cape and Crown (from run level 5). In the shop, in
// table order: Sword, Shield, Ring, Boots, Cape, Crown (weights 1 to 5, 1). The deck pools hold the one-star roles by
// cost.
class RunShopFixture : public BoardRolesFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        for (const ItemSpec& item : Items()) AddEquipmentRow(ItemRow(item));
        std::vector<Star> stars = KnightsAndMages();
        stars.insert(stars.end(), {{"Pup_1", "", "Pup", 1, 1}, {"Giant_1", "", "Giant", 4, 1},
                                   {"Dragon_1", "", "Dragon", 5, 1}});
        AddStars(stars);

        BuildBoard();
        // The run's deck pools come with what the run starts from, as the battle root registers it.
        RunStart start;
        start.deckPools = [](int) {
            DeckRolePools::Pools pools = DeckRolePools::Empty();
            for (const char* id : {"Lone_1", "Pup_1", "Mage_1", "Knight_1", "Giant_1", "Dragon_1"})
                DeckRolePools::Enter(pools, ConfigTables::Get<RoleCfg>(id)->cost, id);
            return pools;
        };
        runStart = &container.Register<RunStartSystem>(std::make_shared<RunStartSystem>(std::move(start)));
        equipment = &container.Register<EquipmentSystem>();
        shop = &container.Register<BattleShopSystem>();
        equipShop = &container.Register<EquipmentShopSystem>();
        const auto modeSystem = std::make_shared<CoinMode>();
        container.Register<BattleModeSystem>(modeSystem);
        mode = modeSystem.get();
        StartWorld(mode->data);
        RegisterScreenPorts(container, battleScreens);
        container.Register<IAnalytics>(recordingAnalytics);
        board->CreateCells();
        equipShop->Init();

        Stats().SetLevel(1);
        Stats().SetWave(1);
        equipment->Restore(Data());
    }

    void TearDown() override {
        equipShop->Destroy();
        BoardRolesFixture::TearDown();
    }

    RunStartSystem* runStart = nullptr;

    static std::vector<ItemSpec> Items() {
        return {{"Sword", "Sword2", 5, true, 6, 1, 1.0f, "40|10"},
                {"Sword2", "Sword3", 6, false, 0, 1, 1.0f, "40|20"},
                {"Sword3", "", 7, false, 0, 1, 1.0f, "40|30"},
                {"Shield", "", 3, true, 4, 1, 2.0f, ""},
                {"Ring", " ", 5, true, 5, 1, 3.0f, ""},
                {"Cursed", "Nowhere", 2, false, 0, 1, 1.0f, ""},
                {"Boots", "", 1, true, 3, 1, 4.0f, ""},
                {"Cape", "", 1, true, 3, 1, 5.0f, ""},
                {"Crown", "", 1, true, 9, 5, 1.0f, ""}};
    }
    static std::string ItemRow(const ItemSpec& s) {
        return s.id + "|1|name|desc|icon|1|Equip|" + s.upgrade + "|skill|0|" + std::to_string(s.rank) + "|" +
               (s.inShop ? "1" : "0") + "|" + std::to_string(s.price) + "|2|" + std::to_string(s.minLevel) + "|" +
               std::to_string(s.weight) + "|text|" + s.modifiers;
    }

    RunStats& Stats() { return mode->GetRunStats(); }
    BattleData& Data() { return *mode->data; }
    void SetCoins(int coins) { Stats().SetGold(coins); }
    int Coins() { return Stats().GetCoin(); }
    std::shared_ptr<RoleEntity> Bench(int cell, const std::string& id) {
        auto role = Role(id);
        KeepCell(cell).PlaceRole(role, false);
        return role;
    }
    // Every bench cell taken by a role of the id.
    void FillBench(const std::string& id) {
        for (int i = 0; i < BoardSystem::KeepCellCount; ++i) Bench(i, id);
    }
    EquipmentSystem::ItemPtr Item(const std::string& id) {
        return std::make_shared<EquipmentItem>(*ConfigTables::Get<EquipmentCfg>(id));
    }
    std::vector<std::string> BagIds() const {
        std::vector<std::string> ids;
        for (const auto& item : equipment->GetBag()) ids.push_back(item->GetCfg().id);
        return ids;
    }
    // The ids in the role's six places, "" for an empty one.
    static std::vector<std::string> Worn(const std::shared_ptr<RoleEntity>& role) {
        std::vector<std::string> ids;
        for (int s = 0; s < RoleEquipment::SlotCount; ++s) {
            const auto item = role->GetEquipment().GetEquipmentAt(s);
            ids.push_back(item ? item->GetCfg().id : "");
        }
        return ids;
    }
    std::vector<std::string> Offers() const {
        std::vector<std::string> ids;
        for (int i = 0; i < BattleShopSystem::OfferCount; ++i) ids.push_back(shop->GetOffer(i));
        return ids;
    }
    std::vector<std::string> EquipOffers() const {
        std::vector<std::string> ids;
        for (int i = 0; i < EquipmentShopSystem::OfferCount; ++i) ids.push_back(equipShop->GetOffer(i));
        return ids;
    }

    EquipmentSystem* equipment = nullptr;
    BattleShopSystem* shop = nullptr;
    EquipmentShopSystem* equipShop = nullptr;
    CoinMode* mode = nullptr;
    std::shared_ptr<RecordingBattleScreens> battleScreens = std::make_shared<RecordingBattleScreens>();
    std::vector<std::string>& tips = battleScreens->tips;
    std::shared_ptr<RecordingAnalytics> recordingAnalytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::string>& addRoleEvents = recordingAnalytics->addedRoles;  // the full-bench analytics events, by role id
};

}  // namespace quillfen::test
