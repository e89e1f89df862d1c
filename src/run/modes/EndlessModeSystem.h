// The run controller of the endless mode: generated enemy waves, one per
// round, until the run's hit points are gone. Keeps the run in its save file so
// a run left in the lobby can be resumed, pays the round's income as a fight
// reward, keeps the device's furthest-wave records, reports the run's progress
// and, at the end, has the endless record settle the run's rewards. Registered
// under BattleModeSystem when the game mode is Endless, followed by the
// endless record.
#pragma once
#include <memory>
#include <string_view>

#include "battle/world/WaveGenerator.h"
#include "core/BuildFlags.h"
#include "run/modes/EndlessData.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen {

class EndlessRecordSystem;

class EndlessModeSystem : public RunModeSystem {
public:
    static constexpr std::string_view ClassName = "EndlessModeSystem";

    void CompleteRun() override;
    int GetCurrentStage() override;
    void StartMode() override;
    void CompleteRound() override;
    std::vector<BattleItemEntry> GetFightRewards(bool win) override;
    bool CheckRunOver() override;
    void Save() override;
    int GetBaseIncome() override;
    void FinishRun() override;
    int GetRoundIncome() override;
    // By the streak the last fight continued: WinGolds at the win count after a win, else LoseGolds at the
    // lose count.
    int GetStreakIncome() override;
    // The pay counts the wave after the fight (the fight's result has counted it), the fight's outcome and the
    // streak that outcome leaves.
    RoundPay GetRoundPay() override;
    // The same for the fight to come: the wave it leaves and its streak on that outcome, on today's coins.
    RoundPay GetComingPay(bool won) override;
    float GetInterestRate() override;
    MonsterWave BuildEnemyWave() override;

    // The give-up path of the settings screen.
    void OnRunOver();
    // Raises the device's furthest wave to the player's leaderboard score.
    void SyncMaxLevel();

    // Whether finished rounds are posted to the leaderboard: a build setting, off in development
    // builds so that testing never posts scores, on in a release build.
    // Test seam: the tests post scores from a development build and read the setting.
    void SetScoreReports(bool on) { scoreReports_ = on; }
    bool ScoreReports() const { return scoreReports_; }

    EndlessData* GetEndlessData() const { return dynamic_cast<EndlessData*>(saveData.get()); }

private:
    EndlessRecordSystem* GetRecord() const;
    // The one reckoning of an Endless round's pay: by the wave the pay counts, the fight's outcome and the
    // count of the streak it leaves, on the coins held now.
    RoundPay PayFor(int wave, bool won, std::int32_t streakCount);

    std::unique_ptr<WaveGenerator> waveGenerator;
    // A run is settled once: a second give-up or restart after the end pays nothing again.
    bool runFinished_ = false;
    bool scoreReports_ = !kDevelopmentBuild;
};

}  // namespace quillfen
