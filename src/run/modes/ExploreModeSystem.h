// The run controller of an explore run: one chapter played as a walk over its
// map of layered nodes. A round begins when the player picks a node (a fight,
// a dialog or a trader); the fight's enemies and rewards come from the node;
// the run is stored after every completed node and ends after a fight (won at
// the end of a path, lost when the hit points are gone). Registered under
// BattleModeSystem when the game mode is Explore, with the explore systems.
#pragma once
#include <string_view>

#include "run/modes/ExploreData.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen {

class ChapterCfg;
class IExploreRunMap;
class IExploreEvents;

class ExploreModeSystem : public RunModeSystem {
public:
    static constexpr std::string_view ClassName = "ExploreModeSystem";
    // The tip when the coin cap keeps back part of a node's income: what is paid, the cap, what is kept back.
    static constexpr std::string_view IncomeCapKeptKey = "UI_RoundPay_IncomeCapKept";

    void CompleteRun() override;
    int GetCurrentStage() override;
    void GrantRoundIncome() override;
    void StartMode() override;
    void CompleteRound() override;
    std::vector<BattleItemEntry> GetFightRewards(bool win) override;
    void Restore() override;
    void Load() override;
    void StartNextRound() override;
    bool CheckRunOver() override;
    bool IsLastRound() override;
    void EndMode() override;
    void Save() override;
    void ChangeResource(RunResource kind, float value) override;
    int GetBaseIncome() override;
    void FinishRun() override;
    int GetRoundIncome() override;
    // The chapter's base income and the interest, paid on entering a node whatever its fight did.
    RoundPay GetRoundPay() override;
    float GetInterestRate() override;
    MonsterWave BuildEnemyWave() override;

    ExploreData* GetExploreData() const { return dynamic_cast<ExploreData*>(saveData.get()); }

private:
    // The open map shown again above the fight's screens.
    void ShowMap();
    IExploreRunMap* GetMap() const;
    IExploreEvents* GetEvents(std::string_view name) const;
    void EndRun(bool won);

    const ChapterCfg* chapterCfg = nullptr;
};

}  // namespace quillfen
