// FateSystem: the team synergies of both sides. For each side it keeps the
// fates shared by the roles on that side's board cells, how many different
// roles count toward each, and which step is reached. It follows the board
// while the player arranges it, recounts both sides when a fight starts and
// has each fate's reached step take effect once, answers the fate panels, and
// lists the survive rewards of the player's fates when a round's last wave is
// over (read by the run controller).
//
// One per battle scene, registered in the battle system container under its
// class name; it listens to the round setup, the board's placements and
// removals and the fight start from its init to its destroy. Nothing of it is
// saved: the tables are rebuilt from the board.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Camp.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

class FateCfg;
class FateEffectData;
class RoleEntity;

class FateSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "FateSystem";
    // Dispatched after the player side's fates changed: [0] bool onlyReached,
    // true after the fight-start recount, false after every other change.
    static constexpr EventKey<bool> FatesChangedKey{"605c66502519815b1df17ad3b4015aa7"};

    // One fate of one side.
    class FateEntry {
    public:
        FateEntry(Camp camp, std::string fateId) : camp(camp), fateId(std::move(fateId)) {}

        // The number of different role keys counted.
        std::int32_t GetMemberCount() const { return static_cast<std::int32_t>(memberKeys.size()); }
        // Counts the role's key once; the role itself stands in `roles` every time.
        void AddMember(const std::shared_ptr<RoleEntity>& role);
        // Drops every copy of this role and recounts the keys from the roles left.
        void RemoveMember(const std::shared_ptr<RoleEntity>& role);

        std::set<std::string> memberKeys;  // RoleCfg.className of the counted roles
        Camp camp;
        std::string fateId;
        std::vector<std::shared_ptr<RoleEntity>> roles;  // in order of addition
        std::int32_t level = -1;                         // written only by GetPlayerFates / GetEnemyFates
    };

    using EntryList = std::vector<std::shared_ptr<FateEntry>>;

    // One side: the entries by fate id and the same entries in creation order.
    struct FateTable {
        std::unordered_map<std::string, std::shared_ptr<FateEntry>> byId;
        EntryList list;
        void Clear();
    };

    void Init() override;
    void Destroy() override;

    // Counts the role toward each of its fates on the side.
    void AddRole(const std::shared_ptr<RoleEntity>& role, FateTable& side);
    // Takes the role out of each of its fates on the side; an entry left with no member goes.
    void RemoveRole(const std::shared_ptr<RoleEntity>& role, FateTable& side);
    // Empties the side, then adds the roles in list order.
    void RebuildSide(const std::vector<std::shared_ptr<RoleEntity>>& roles, FateTable& side);

    // Sets every entry's level and hands out the side's list itself (readers may reorder it).
    EntryList& GetPlayerFates();
    EntryList& GetEnemyFates();

    // The rewards of the player's fates reached by the player roles still in the
    // fight; the sides' tables are not touched.
    std::vector<BattleItemEntry> GetSurviveRewards() const;

    // Has the reached step of every fate of the side take effect (fight start).
    void ApplyReachedEffects(FateTable& side);
    // Carries out one step for the entry.
    void ApplyEffect(const FateEffectData& step, const FateEntry& entry);

    // Handlers of the round and board events.
    void OnRoundSetup();
    void OnRolePlaced(const std::shared_ptr<RoleEntity>& role);
    void OnRoleRemoved(const std::shared_ptr<RoleEntity>& role);
    void OnFightStart();

    FateTable playerFates;
    FateTable enemyFates;

private:
    // The fate row of an entry, or null (no row: the fate never reaches a step).
    static const FateCfg* FindCfg(const std::string& fateId);
    // The level rule: the reached step of the fate for the member count, -1 for none.
    static std::int32_t ReachedLevel(const std::string& fateId, std::int32_t memberCount);
    void DispatchChanged(bool onlyReached);
    void AddBuffs(const std::vector<std::shared_ptr<RoleEntity>>& roles, const std::string& buffId,
                  bool skipHolders) const;
};

}  // namespace quillfen
