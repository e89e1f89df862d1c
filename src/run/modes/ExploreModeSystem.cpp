/*
 * Runs a chapter as a walk over a map of nodes. StartMode resumes the stored run or sets up a new
 * one and opens the map. StartNextRound pays the income and then branches by the current node's
 * event type into a fight, a dialog or a trader; CompleteRound brings the map back. The run ends
 * in EndRun, lost when the hit points are gone or won at the map's end. The map, the honors and
 * the record are separate systems reached through the container, and the run's data is handed
 * through them in a set order.
 */
#include "run/modes/ExploreModeSystem.h"

#include <algorithm>
#include <stdexcept>

#include "battle/world/IBattleScreens.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/RunStart.h"
#include "config/ChapterCfg.h"
#include "config/GlobalCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/IAnalytics.h"
#include "core/ISystemContainer.h"
#include "core/LocalizedText.h"
#include "core/Saturating.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "run/IRunScreens.h"
#include "run/honors/HonorSystem.h"
#include "run/modes/IExploreEvents.h"
#include "run/modes/IExploreRunMap.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ExploreMode";

template <class T>
T* Find(ISystemContainer* context, std::string_view name) {
    if (!context) return nullptr;
    // A logic_error from the lookup becomes a warning and a null result, so callers need only the
    // one null check; other exceptions pass through.
    try {
        return context->Get<T>(name);
    } catch (const std::logic_error&) {
        engine::Log::Warning(Channel, std::string(name) + " does not offer what the explore run needs");
        return nullptr;
    }
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. NaN is the one value unequal to itself and
// gives 0. The upper bound is the largest float below 2 to the 31st, because converting a float
// outside the int range is undefined.
int Truncate(float value) {
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}
}  // namespace

IExploreRunMap* ExploreModeSystem::GetMap() const { return Find<IExploreRunMap>(GetContext(), "ExploreMapSystem"); }

IExploreEvents* ExploreModeSystem::GetEvents(std::string_view name) const {
    return Find<IExploreEvents>(GetContext(), name);
}

void ExploreModeSystem::StartMode() {
    RunModeSystem::StartMode();
    // The record starts clean before the run's data is read, so the bonuses
    // that the stored honors add again on Load are kept.
    if (IExploreEvents* record = GetEvents("ExploreRecordSystem")) record->ResetRecord();
    std::shared_ptr<ExploreData> stored = saves.Load<ExploreData>();
    const std::string chapterId = RunStartSystem::Of(GetContext()).chapterId;
    chapterCfg = ConfigTables::Get<ChapterCfg>(chapterId);
    if (!chapterCfg) engine::Log::Error(Channel, "No chapter row \"" + chapterId + "\" for the explore run");

    // Only a run of the chosen chapter is resumed; with a stored run of another chapter a new one
    // is started and saved.
    if (!stored || stored->chapter != chapterId) {
        auto fresh = std::make_shared<ExploreData>();
        // The identifier and the chapter are filled in before Restore, so they are already in the
        // run's data when the map and honor hooks run.
        fresh->MapUID = WallClock::Current().LocalNow().Ticks();
        fresh->chapter = chapterId;
        saveData = fresh;
        Restore();
        // Set after Restore and before Save, so the first stored file already holds the starting
        // coins. Without a chapter row the coins stay as they are.
        GetRunStats().SetGold(chapterCfg ? chapterCfg->startCoins : GetRunStats().GetCoin());
        Save();
    } else {
        saveData = stored;
        Load();
    }
    PostModeStarted();
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "OpenExploreMap")) screens->OpenExploreMap();
}

void ExploreModeSystem::ShowMap() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowExploreMap")) screens->ShowExploreMap();
}

void ExploreModeSystem::Restore() {
    RunModeSystem::Restore();
    CallSaveHook(GetMap(), SaveStep::Restore);
    CallSaveHook(FindSystem<HonorSystem>(), SaveStep::Restore);
}

void ExploreModeSystem::Load() {
    RunModeSystem::Load();
    // The map has to come before the honors: loading them applies each one again, and the
    // extra-enemy honor changes the nodes of the map that exists by then.
    CallSaveHook(GetMap(), SaveStep::Load);
    CallSaveHook(FindSystem<HonorSystem>(), SaveStep::Load);
}

void ExploreModeSystem::Save() {
    RunModeSystem::Save();
    ExploreData* data = GetExploreData();
    if (!data) return;
    // The map and the honors put their state into the run's data first; writing the file any
    // earlier would store their previous state.
    CallSaveHook(GetMap(), SaveStep::Save);
    CallSaveHook(FindSystem<HonorSystem>(), SaveStep::Save);
    saves.Save(*data);
}

void ExploreModeSystem::ChangeResource(RunResource kind, float value) {
    RunModeSystem::ChangeResource(kind, value);
    if (kind != RunResource::Income && kind != RunResource::Interest) return;
    ExploreData* data = GetExploreData();
    // Before the run's data exists (the first start event) there is nothing to add to.
    if (!data) return;
    std::int32_t& field = kind == RunResource::Income ? data->income : data->interest;
    // Fractions are dropped at each change, so two gains of 0.5 add nothing. The sum is formed in
    // 64 bits, where it cannot overflow, and then held between 0 and the largest 32-bit int: an
    // income of 3 changed by -5 ends at 0.
    const long long sum = static_cast<long long>(field) + Truncate(value);
    field = static_cast<std::int32_t>(std::clamp<long long>(sum, 0, 2147483647LL));
    EventCenter::Instance().Publish(RunEventKeys::IncomeChanged);
}

int ExploreModeSystem::GetBaseIncome() {
    const ExploreData* data = GetExploreData();
    return Saturating::Add(Saturating::Add(BattleModeSystem::GetBaseIncome(), chapterCfg ? chapterCfg->incomeBonus : 0),
                           data ? data->income : 0);
}

float ExploreModeSystem::GetInterestRate() {
    const ExploreData* data = GetExploreData();
    const float chapterShare = chapterCfg ? chapterCfg->interestBonus : 0.0f;
    // Collected interest is kept in whole percent, so 25 adds 0.25 to the rate, while the
    // chapter's bonus is added as it stands.
    const float collected = data ? static_cast<float>(static_cast<double>(data->interest) / 100.0) : 0.0f;
    return BattleModeSystem::GetInterestRate() + (chapterShare + collected);
}

RoundPay ExploreModeSystem::GetRoundPay() {
    // What the purse keeps of the pay at the coins held now: the HUD's income and the pay itself say the same.
    RoundPay pay{.base = GetBaseIncome(), .interest = GetInterest()};
    pay.CapAt(GetRunStats().GetCoin());
    return pay;
}

int ExploreModeSystem::GetRoundIncome() { return GetRoundPay().Total(); }

void ExploreModeSystem::GrantRoundIncome() {
    RunModeSystem::GrantRoundIncome();
    // Worked out once, before the coins are added: the cap depends on the coins held, so asking
    // again after GainCoin could give other figures for the tip.
    const RoundPay pay = GetRoundPay();
    GainCoin(pay.Total());
    // Coins the cap keeps back are lost: the player is told, as a sale at the cap tells it.
    if (pay.kept > 0) {
        if (IBattleScreens* screens = IBattleScreens::Find(GetContext(), "ShowTip")) {
            screens->ShowTip(LocalizedText::Format(IncomeCapKeptKey, {std::to_string(pay.Total()),
                                                                      std::to_string(GlobalCfg::MaxCoin),
                                                                      std::to_string(pay.kept)}));
        }
    }
}

int ExploreModeSystem::GetCurrentStage() {
    IExploreRunMap* map = GetMap();
    // Layers count from 0 and stages from 1: layer 0 is stage 1, and without a map the stage is 0.
    return (map ? map->GetCurrentLayer() : -1) + 1;
}

void ExploreModeSystem::StartNextRound() {
    // Paid before the node is looked at, so dialog and trader nodes bring income as well as
    // fights.
    GrantRoundIncome();
    ExploreNodeView node;
    IExploreRunMap* map = GetMap();
    if (!map || !map->GetCurrentNode(node)) {
        engine::Log::Error(Channel, "A node was entered with no current node");
        ShowMap();
        return;
    }
    switch (node.eventType) {
        case ExploreEventTypes::Fight:
            QueueNextWave();
            if (IRunScreens* screens = IRunScreens::Find(GetContext(), "HideExploreMap"))
                screens->HideExploreMap();
            break;
        case ExploreEventTypes::Dialog:
            if (IExploreEvents* dialog = GetEvents("ExploreDialogSystem")) dialog->StartDialog(node.eventId);
            break;
        case ExploreEventTypes::Trader:
            if (IExploreEvents* trader = GetEvents("TraderSystem")) {
                trader->OpenTrader(node.eventId, node.params, node.priceFactor);
            }
            break;
        default:
            // An event type without a case here just brings the map back, so the player can go on.
            ShowMap();
            break;
    }
}

MonsterWave ExploreModeSystem::BuildEnemyWave() {
    ExploreNodeView node;
    IExploreRunMap* map = GetMap();
    if (!map || !map->GetCurrentNode(node)) return {};
    return node.monsterGroup;
}

std::vector<BattleItemEntry> ExploreModeSystem::GetFightRewards(bool win) {
    // The single experience entry is given win or lose, the node's own rewards only after a win;
    // the base class's rewards for this outcome are put last.
    std::vector<BattleItemEntry> rewards{BattleItemEntry{BattleItemType::Exp, "", 1}};
    if (win) {
        ExploreNodeView node;
        if (IExploreRunMap* map = GetMap(); map && map->GetCurrentNode(node)) {
            rewards.insert(rewards.end(), node.rewards.begin(), node.rewards.end());
        }
    }
    const std::vector<BattleItemEntry> fates = RunModeSystem::GetFightRewards(win);
    rewards.insert(rewards.end(), fates.begin(), fates.end());
    return rewards;
}

void ExploreModeSystem::CompleteRound() {
    RunModeSystem::CompleteRound();
    ShowMap();
    const ExploreData* data = GetExploreData();
    if (IAnalytics* analytics = data ? IAnalytics::In(GetContext(), "ExploreProgress") : nullptr) {
        analytics->ExploreProgress(data->chapter, GetCurrentStage());
    }
}

bool ExploreModeSystem::CheckRunOver() {
    // Defeat is tested before the map's end, so a player who loses the last hit points on the
    // final node has lost the run.
    if (GetRunStats().GetHp() < 1) {
        FinishRun();
        return true;
    }
    IExploreRunMap* map = GetMap();
    if (map && map->IsAtMapEnd()) {
        CompleteRun();
        return true;
    }
    return false;
}

bool ExploreModeSystem::IsLastRound() {
    IExploreRunMap* map = GetMap();
    return map && map->IsAtMapEnd();
}

void ExploreModeSystem::EndRun(bool won) {
    ExploreData* data = GetExploreData();
    // The run is settled before its file is deleted and before the result screen opens, so the
    // record has its figures ready by then. Once the file is gone, the ended run cannot be
    // resumed.
    if (IExploreEvents* record = GetEvents("ExploreRecordSystem"); record && data) record->SettleRun(*data, won);
    saves.Delete<ExploreData>();
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowExploreResult"))
        screens->ShowExploreResult(won);
}

void ExploreModeSystem::CompleteRun() {
    EndRun(true);
    // EndRun deletes the stored file, but the chapter is still read from the run's data in memory.
    const ExploreData* data = GetExploreData();
    if (IAnalytics* analytics = data ? IAnalytics::In(GetContext(), "ExploreComplete") : nullptr) {
        analytics->ExploreComplete(data->chapter);
    }
}

void ExploreModeSystem::FinishRun() { EndRun(false); }

void ExploreModeSystem::EndMode() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "CloseExploreScreens"))
        screens->CloseExploreScreens();
}

}  // namespace quillfen
