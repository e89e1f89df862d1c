// The base of the run's mode controller (simulator, endless, explore), as the
// battle scene root and the round flow call it. The mode layer derives its
// controllers from it; whatever the mode, the controller is registered under
// this base's name, so battle code always asks for GetSystem<BattleModeSystem>().
// Owns the scene's one RunStats and is the only place where a run resource
// changes: the shops, traders, rewards, dialog results, talents and the ads
// all go through the resource operations below, so their caps and floors and
// the change events are the same for every caller.
#pragma once
#include <cstdint>
#include <string_view>

#include "battle/world/RoundPay.h"
#include "battle/world/RunResource.h"
#include "battle/world/RunStats.h"
#include "core/GameSystem.h"

namespace quillfen {

class BattleData;

class BattleModeSystem : public GameSystem {
public:
    static constexpr std::string_view ClassName = "BattleModeSystem";

    RunStats& GetRunStats() { return runStats_; }
    // The hooks below do nothing (or answer "no") until a mode overrides them,
    // so a controller names only the ones it uses.

    // The run record of the mode's save record; null before the mode started.
    virtual BattleData* GetBattleData() { return nullptr; }

    // Once when the battle scene starts, after every system is initialised.
    virtual void StartMode() {}
    // When the battle scene is destroyed, after the systems' destroy hooks.
    virtual void EndMode() {}
    // The round setup's screen clean-up and shop refresh.
    virtual void PrepareRound() {}
    // A hook when the countdown to a fight begins.
    virtual void PrepareFight() {}
    // Counts the wave, shows the round result, and on a loss takes `damage` hit points.
    virtual void ApplyRoundResult(bool /*won*/, int /*damage*/) {}
    // The start of the round-over hand-over (the simulator queues its next wave here).
    virtual void OnRoundOver() {}
    // True when the mode has taken the end of the round over itself.
    virtual bool TryFinishRound() { return false; }
    // Grants and shows the fight's rewards, or completes the round at once.
    virtual void SettleFightRewards(bool /*won*/) {}
    // Whether the run ends when this round is over, whatever the life left (the map's last node): no round
    // follows to play what the round's end gives. An Endless run has no such round: past its furthest wave it
    // raises that wave and goes on.
    virtual bool IsLastRound() { return false; }

    // The simulator mode answers true; the round flow changes its behaviour on it.
    virtual bool IsSimulator() const { return false; }
    // Simulator: rebuilds the player's roles on their cells from its roster.
    virtual void LoadSimulatorRoles() {}
    // Simulator: counts one fight started on its own (the simulator's autoWave).
    virtual void CountAutoStart() {}

    // --- Run resources ---------------------------------------------------
    bool CanAfford(int cost) const;
    void SpendCoin(int amount);
    void GainCoin(int amount);
    void LoseHp(int amount);
    void GainHp(int amount);
    void GainMaxHp(int amount);
    void LoseMaxHp(int amount);
    void GainTempMaxHp(int amount);
    void LoseTempMaxHp(int amount);
    // Adds experience with its level-ups; false (and the refusal event) at the top level.
    bool TryAddExp(int amount);
    // The HUD's buy button: 5 coins for 5 experience.
    virtual void BuyExp();
    // The in-battle reward of a rewarded ad: 3 to 5 coins.
    void GrantAdReward();

    virtual float GetInterestRate();
    virtual int GetInterest();
    virtual int GetBaseIncome();
    virtual int GetRoundIncome();
    // The coins of the run's win or lose streak in the round income (0 where the mode pays none).
    virtual int GetStreakIncome() { return 0; }
    // The round's pay as the run stands, part by part: after a fight's result, what that fight pays (the pay
    // itself and the result statistics read it). A mode without parts of its own pays its round income.
    virtual RoundPay GetRoundPay() { return RoundPay{.base = GetRoundIncome()}; }
    // What the coming fight will pay should it end `won`, as the pay will count it (the HUD's preview).
    virtual RoundPay GetComingPay(bool /*won*/) { return GetRoundPay(); }
    // The generic change by resource kind; the value is cut toward zero.
    virtual void ChangeResource(RunResource kind, float value);

    // The run's level cap: buying experience stops here, and the status bar, the saved run's check,
    // the data validator and the scripted players read it from here.
    static constexpr int MaxLevel = 10;

private:
    // While the run is at its first wave a change of the maximum also sets the
    // hit points to it, so a run starts full whatever its bonuses.
    void RefillOnFirstWave();

    RunStats runStats_;
};

}  // namespace quillfen
