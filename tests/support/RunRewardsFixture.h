// Stand-ins for the systems the run's rewards, honors and new-player track
// hand their work to: a run controller that records every resource change, an
// equipment system with a bag and a per-role slot budget, the explore record
// and map as the honors see them, and a recorder of the battle screens'
// requests that puts the screens' handlers back when it goes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/role/RoleEntity.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/IEquipmentActions.h"
#include "config/RoleCfg.h"
#include "core/GameSystem.h"
#include "run/equipment/IEquipmentBag.h"
#include "run/honors/IExploreMap.h"
#include "run/honors/IExploreRecord.h"

namespace quillfen::test {

class RecordingRunMode final : public BattleModeSystem {
public:
    static constexpr std::string_view ClassName = "RecordingRunMode";
    BattleData* GetBattleData() override { return data.get(); }
    void ChangeResource(RunResource kind, float value) override { changes.emplace_back(kind, value); }
    bool IsLastRound() override { return lastRound; }

    bool lastRound = false;
    std::shared_ptr<BattleData> data = std::make_shared<BattleData>();
    std::vector<std::pair<RunResource, float>> changes;
};

// The bag records every id added; a role takes new items while it has slots left.
class FakeRunEquipment final : public GameSystem, public IEquipmentBag, public IEquipmentActions {
public:
    static constexpr std::string_view ClassName = "FakeRunEquipment";
    bool AddToBag(const std::string& id) override {
        bag.push_back(id);
        return true;
    }
    bool EquipNew(RoleEntity& role, const std::string& id, int slot) override {
        tries.emplace_back(role.GetId(), id);
        if (slot != -1) return false;
        int& left = freeSlots.try_emplace(role.GetId(), 6).first->second;
        if (left <= 0) return false;
        --left;
        worn[role.GetId()].push_back(id);
        return true;
    }
    std::vector<std::string> bag;
    std::map<int, int> freeSlots;  // per role id; 6 when not set
    std::map<int, std::vector<std::string>> worn;
    std::vector<std::pair<int, std::string>> tries;
};

class FakeExploreRecord final : public GameSystem, public IExploreRecord {
public:
    static constexpr std::string_view ClassName = "FakeExploreRecord";
    void AddGemBonus(float fraction) override { gemBonus += fraction; }
    void AddExpBonus(float fraction) override { expBonus += fraction; }
    void AddCount(const std::string& roleId, std::int32_t count) override { cards[roleId] += count; }
    float gemBonus = 0.0f;
    float expBonus = 0.0f;
    std::map<std::string, int> cards;
};

class FakeExploreMap final : public GameSystem, public IExploreMap {
public:
    static constexpr std::string_view ClassName = "FakeExploreMap";
    void AddExtraEnemy(const std::string& roleRowId) override { extraEnemies.push_back(roleRowId); }
    std::vector<std::string> extraEnemies;
};

}  // namespace quillfen::test
