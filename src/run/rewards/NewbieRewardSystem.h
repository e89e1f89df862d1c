// NewbieRewardSystem: the new-player help of a run. While the player is new
// (Explore: chapter progress below 6; Endless: best level below 46; never in
// the Simulator) it watches the end of every fight; when the hit points are
// gone, or at the fourth lost fight in a row, it holds the round and opens the
// new-player reward screen with the whole NewerRewardCfg table; the screen's
// claim grants every row. A run gets the help at most twice.
//
// One per battle scene, registered after the fate effects; the settle state
// asks ShouldHelp, the run controller restores, loads and saves it, the reward
// screen's claim button calls GrantNewbieRewards.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/world/INewbieReward.h"
#include "core/GameSystem.h"

namespace quillfen {

class BattleData;
class NewerRewardCfg;

class NewbieRewardSystem : public GameSystem, public INewbieReward {
public:
    static constexpr std::string_view ClassName = "NewbieRewardSystem";
    static constexpr int MaxHelps = 2;
    static constexpr int HelpLosingStreak = 4;
    static constexpr int EndlessNewPlayerLevel = 46;
    static constexpr int ExploreNewPlayerProgress = 6;

    // A new run: both counters 0.
    void Restore(BattleData& save);
    // A stored run: the saved counters.
    void Load(BattleData& save);
    void Save(BattleData& save) const;
    // On by the mode and the player's progress of the run start in the container; a start with no
    // progress (a fight outside a run) leaves the track off.
    void UpdateEnabled();
    void LoadRewardRows();

    bool ShouldHelp() override;
    void OpenRewardScreen();
    // Grants every row, first to last; then the help counts.
    void GrantNewbieRewards();

    // The help comes at most this many times in one run.
    static constexpr int MaxHelpTimes = 2;
    int GetHelpTimes() const { return helpTimes; }
    // Test seam: the help tests read the streak and whether the help is on or waiting.
    int GetLosingStreak() const { return losingStreak; }
    bool IsEnabled() const { return enabled; }
    bool IsPending() const { return pending; }

    // The rows the help offers now.
    // Test seam: the tests read what the help gave.
    const std::vector<const NewerRewardCfg*>& GetRewardRows() const { return rewardRows; }

private:
    void GrantRole(const NewerRewardCfg& row);

    std::int32_t helpTimes = 0;
    std::int32_t losingStreak = 0;
    bool enabled = false;
    std::vector<const NewerRewardCfg*> rewardRows;
    bool pending = false;
};

}  // namespace quillfen
