/*
 * Drives a run of generated waves from its start to its settlement. StartMode resumes the stored
 * record or makes a fresh one, prepares the wave generator from the row the record names and
 * starts a round; each completed round then starts the next. The pay of the round just fought and
 * of the one to come is reckoned in PayFor, from the run's data and the coins held at that moment.
 * FinishRun ends the run: it deletes the save, has the record pay the rewards and shows the
 * result.
 */
#include "run/modes/EndlessModeSystem.h"

#include <algorithm>
#include <limits>

#include "battle/board/BoardSystem.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/RunStart.h"
#include "config/EndlessCfg.h"
#include "config/GlobalCfg.h"
#include "core/ConfigTables.h"
#include "core/IAnalytics.h"
#include "core/ILeaderboard.h"
#include "core/ISystemContainer.h"
#include "core/LevelTable.h"
#include "core/Saturating.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"
#include "run/IRunScreens.h"
#include "run/modes/EndlessRecordSystem.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "EndlessMode";
}

EndlessRecordSystem* EndlessModeSystem::GetRecord() const {
    ISystemContainer* context = GetContext();
    return context ? context->Get<EndlessRecordSystem>() : nullptr;
}

void EndlessModeSystem::SyncMaxLevel() {
    BaseGameData& game = saves.GameData();
    const ILeaderboard* leaderboard = ILeaderboard::In(GetContext(), "PlayerScore");
    const std::int64_t best = leaderboard ? leaderboard->PlayerScore() : 0;
    // The stored score is outside input too: held to the levels a device record keeps.
    const std::int64_t clamped = std::clamp<std::int64_t>(best, 0, BaseGameData::MaxEndlessLevel);
    // Taking the larger value means that a missing leaderboard, which counts as a score of 0,
    // cannot lower the device's record.
    game.endlessMaxLevel = std::max(game.endlessMaxLevel, static_cast<std::int32_t>(clamped));
    saves.SaveGameData();
}

void EndlessModeSystem::StartMode() {
    RunModeSystem::StartMode();
    SyncMaxLevel();
    // Cleared so that this run can be settled even if the controller has already finished an
    // earlier one.
    runFinished_ = false;
    std::shared_ptr<EndlessData> stored = saves.Load<EndlessData>();
    if (stored && !ConfigTables::Get<EndlessCfg>(stored->endlessCfgID)) {
        // Resumed, it would play with no waves at all: a new run is the only playable answer.
        engine::Log::Error(Channel, "The stored endless run names no endless row \"" + stored->endlessCfgID +
                                        "\": it is discarded and a new run starts");
        saves.Delete<EndlessData>();
        stored.reset();
    }
    if (stored) {
        saveData = stored;
        Load();
    } else {
        auto fresh = std::make_shared<EndlessData>();
        fresh->endlessCfgID = RunStartSystem::Of(GetContext()).endlessCfgId;
        // The low 32 bits of the local time, as a signed int.
        const std::int64_t now = WallClock::Current().LocalNow().Ticks();
        fresh->enemyCreatorSeed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now));
        saveData = fresh;
        Restore();
        // The file exists before the first wave is built, so a resumed run meets the same enemies.
        Save();
    }
    // Set up before the first round starts, because BuildEnemyWave answers with an empty wave
    // while there is no generator.
    waveGenerator = std::make_unique<WaveGenerator>();
    const EndlessData* data = GetEndlessData();
    if (const EndlessCfg* cfg = ConfigTables::Get<EndlessCfg>(data->endlessCfgID)) {
        waveGenerator->Init(cfg->waveCfgId, BoardSystem::EnemyCellCount(GetContext()));
    } else {
        engine::Log::Error(Channel, "No endless row \"" + data->endlessCfgID + "\": the run has no wave table");
    }
    PostModeStarted();
    if (EndlessRecordSystem* record = GetRecord()) {
        record->Reset();
    } else {
        engine::Log::Warning(Channel, "No endless record: the run's end pays nothing");
    }
    StartNextRound();
}

MonsterWave EndlessModeSystem::BuildEnemyWave() {
    EndlessData* data = GetEndlessData();
    if (!waveGenerator || !data) return {};
    return waveGenerator->GenerateWave(GetRunStats().GetWave(), data->enemyCreatorSeed);
}

int EndlessModeSystem::GetCurrentStage() { return GetRunStats().GetWave(); }

float EndlessModeSystem::GetInterestRate() {
    const BattleData* data = GetBattleData();
    return BattleModeSystem::GetInterestRate() + (data ? data->GoldRate : 0.0f);
}

int EndlessModeSystem::GetBaseIncome() {
    const BattleData* data = GetBattleData();
    const int wavePart = data ? LevelTable::Lookup(GetRunStats().GetWave(), data->LevelGolds) : 0;
    return Saturating::Add(BattleModeSystem::GetBaseIncome(), wavePart);
}

int EndlessModeSystem::GetStreakIncome() { return GetRoundPay().streak; }

RoundPay EndlessModeSystem::PayFor(int wave, bool won, std::int32_t streakCount) {
    const BattleData* data = GetBattleData();
    RoundPay pay;
    // Taken from the base class on purpose: this class's own GetBaseIncome already includes the
    // wave's gold, which goes into pay.wave below and would otherwise count twice.
    pay.base = BattleModeSystem::GetBaseIncome();
    pay.interest = GetInterest();
    if (data) {
        pay.wave = LevelTable::Lookup(wave, data->LevelGolds);
        pay.streak = LevelTable::Lookup(streakCount, won ? data->WinGolds : data->LoseGolds);
        // A won fight pays one coin more.
        pay.win = won ? 1 : 0;
    }
    // Depends on the coins held at the time of the call, so the same round can come out smaller
    // once the purse is fuller.
    pay.CapAt(GetRunStats().GetCoin());
    return pay;
}

RoundPay EndlessModeSystem::GetRoundPay() {
    const BattleData* data = GetBattleData();
    // Without run data the fight counts as lost with a streak of 0, and PayFor then leaves the
    // wave, streak and win parts at their defaults.
    const bool won = data && data->LastWin;
    return PayFor(GetRunStats().GetWave(), won, data ? (won ? data->WinCount : data->LoseCount) : 0);
}

RoundPay EndlessModeSystem::GetComingPay(bool won) {
    const BattleData* data = GetBattleData();
    // What the fight's result will count: the next wave, and one more fight on the streak of its outcome.
    const std::int32_t streak = data ? RoundPay::StreakAfter(won ? data->WinCount : data->LoseCount) : 0;
    // At wave 7 the pay is looked up for wave 8, although the run's own counters are not changed
    // by asking.
    return PayFor(Saturating::Add(GetRunStats().GetWave(), 1), won, streak);
}

int EndlessModeSystem::GetRoundIncome() { return GetRoundPay().Total(); }

std::vector<BattleItemEntry> EndlessModeSystem::GetFightRewards(bool win) {
    std::vector<BattleItemEntry> rewards = RunModeSystem::GetFightRewards(win);
    // The income is handed out as a coin reward of the fight, win or lose, so it must not be
    // granted a second time elsewhere.
    const int income = GetRoundIncome();
    rewards.push_back(BattleItemEntry{BattleItemType::Exp, "", 1});
    rewards.push_back(BattleItemEntry{BattleItemType::Coin, "", income});
    return rewards;
}

// A run without hit points is finished at once. Otherwise a wave past the device's furthest level
// is treated as a new record: with endlessMaxLevel at 10, wave 10 returns false, while wave 11
// goes through CompleteRun, moves the level to 11 and saves it. The level rises by one for each
// such check and stops at MaxEndlessLevel.
bool EndlessModeSystem::CheckRunOver() {
    if (GetRunStats().GetHp() <= 0) {
        FinishRun();
        return true;
    }
    BaseGameData& game = saves.GameData();
    if (GetRunStats().GetWave() <= game.endlessMaxLevel) return false;
    CompleteRun();
    game.endlessMaxLevel = std::min(Saturating::Add(game.endlessMaxLevel, 1), BaseGameData::MaxEndlessLevel);
    saves.SaveGameData();
    return true;
}


// Passes the last fight's outcome to SettleRound, as a loss when there is no run data. Deleting
// the save and paying the run's rewards are left to FinishRun.
void EndlessModeSystem::CompleteRun() {
    const BattleData* data = GetBattleData();
    SettleRound(data && data->LastWin);
}

void EndlessModeSystem::CompleteRound() {
    RunModeSystem::CompleteRound();
    if (IAnalytics* analytics = IAnalytics::In(GetContext(), "EndlessProgress")) analytics->EndlessProgress(GetCurrentStage());
    StartNextRound();
    const int stage = GetCurrentStage();
    BaseGameData& game = saves.GameData();
    // The stage is read after StartNextRound, and both the record and the posted score are one
    // below it: stage 6 stores and reports 5. The write cannot lower the record, since a best
    // level below the stage is at most the stage minus one.
    if (game.endlessBestLevel < stage) {
        game.endlessBestLevel = stage - 1;
        saves.SaveGameData();
    }
    // The device's record above is kept either way; the setting holds back only the posting.
    if (!scoreReports_) return;
    if (ILeaderboard* leaderboard = ILeaderboard::In(GetContext(), "ReportScore")) {
        leaderboard->ReportScore(static_cast<std::int64_t>(stage - 1));
    }
}

void EndlessModeSystem::Save() {
    RunModeSystem::Save();
    if (EndlessData* data = GetEndlessData()) saves.Save(*data);
}

void EndlessModeSystem::FinishRun() {
    if (runFinished_) {
        engine::Log::Warning(Channel, "The endless run is already over; it is not settled again");
        return;
    }
    // Set before anything is paid, so a call that comes back here during the settlement stops at
    // the check above.
    runFinished_ = true;
    // With the file gone, a finished run cannot be resumed and paid again. The record in memory is
    // still used below for the settlement and the result screen.
    saves.Delete<EndlessData>();
    EndlessData* data = GetEndlessData();
    if (EndlessRecordSystem* record = GetRecord(); record && data) record->SettleRun(*data);
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowEndlessResult"))
        screens->ShowEndlessResult(data);
}

void EndlessModeSystem::OnRunOver() { FinishRun(); }

}  // namespace quillfen
