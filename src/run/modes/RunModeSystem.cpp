/*
 * Runs the round flow the modes share and carries the run's record through the battle systems.
 * StartNextRound pays the income and queues a wave; after the fight ApplyRoundResult updates the
 * run stats and SettleRound grants the rewards, going on to CompleteRound, and so to Save, when
 * there are none. Restore, Load and Save share one order: run stats, then the world, then the
 * participants. They need saveData with its battle record, and without it they log an error and
 * change nothing.
 */
#include "run/modes/RunModeSystem.h"

#include <stdexcept>
#include <string>

#include "battle/world/BattleWorld.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/RunStart.h"
#include "core/EventCenter.h"
#include "core/ISystemContainer.h"
#include "core/Saturating.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "run/IRunScreens.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/fates/FateSystem.h"
#include "run/rewards/BattleRewardSystem.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "run/shop/BattleShopSystem.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "BattleMode";
}  // namespace

BattleData* RunModeSystem::GetBattleData() {
    // Null until a mode has set its record. The record keeps ownership, so the pointer must not be
    // held across a change of saveData.
    return saveData ? saveData->BattleData.get() : nullptr;
}

BattleWorld* RunModeSystem::GetWorld() const {
    ISystemContainer* context = GetContext();
    return context ? context->Get<BattleWorld>() : nullptr;
}

void RunModeSystem::CloseRoundScreens() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "CloseRoundScreens")) screens->CloseRoundScreens();
}

void RunModeSystem::PostModeStarted() {
    EventCenter::Instance().Publish(RunEventKeys::ModeStarted);
}

void RunModeSystem::StartMode() {
    PostModeStarted();
}

void RunModeSystem::StartNextRound() {
    GrantRoundIncome();
    QueueNextWave();
}

void RunModeSystem::QueueNextWave() {
    BattleWorld* world = GetWorld();
    if (!world) {
        engine::Log::Error(Channel, "No battle world to queue the next wave in");
        return;
    }
    // BuildEnemyWave is the mode's own choice; a mode that does not override it queues an empty
    // wave.
    world->EnqueueWave(BuildEnemyWave());
    world->StartRoundSetup();
}

void RunModeSystem::OnRoundSetup() {
    CloseRoundScreens();
    if (BattleShopSystem* shop = FindSystem<BattleShopSystem>()) shop->RefreshForNewRound();
}

void RunModeSystem::ApplyRoundResult(bool win, int damage) {
    RunStats& stats = GetRunStats();
    // The wave counts fights played, not fights won: a fight lost at wave 4 with damage 3 makes
    // the wave 5, shows the result and then calls LoseHp(3).
    stats.SetWave(Saturating::Add(stats.GetWave(), 1));
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowRoundResult")) screens->ShowRoundResult(win);
    if (!win) LoseHp(damage);
}

void RunModeSystem::SettleRound(bool win) {
    // The flag covers the whole of GrantFightRewards, so IsSettlingRound also answers true inside
    // a CompleteRound and Save reached from there.
    isSettlingRound = true;
    GrantFightRewards(win);
    isSettlingRound = false;
}

std::vector<BattleItemEntry> RunModeSystem::GetFightRewards(bool /*win*/) {
    if (FateSystem* fates = FindSystem<FateSystem>()) return fates->GetSurviveRewards();
    return {};
}

void RunModeSystem::GrantFightRewards(bool win) {
    const std::vector<BattleItemEntry> rewards = GetFightRewards(win);
    BattleRewardSystem* rewardSystem = FindSystem<BattleRewardSystem>();
    if (!rewardSystem && !rewards.empty()) {
        engine::Log::Error(Channel, "No reward system: the fight's rewards are not granted");
    }
    if (rewardSystem) {
        for (const BattleItemEntry& item : rewards) rewardSystem->GrantItem(item);
    }
    // With nothing to show, the round completes at once. Otherwise this method ends with the list
    // on screen, its entries already granted above, and does not call CompleteRound itself.
    if (rewards.empty()) {
        CompleteRound();
        return;
    }
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowFightRewards"))
        screens->ShowFightRewards(rewards);
}

void RunModeSystem::CompleteRound() {
    CloseRoundScreens();
    Save();
}

void RunModeSystem::CompleteRun() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowBattleResult"))
        screens->ShowBattleResult(true);
}

void RunModeSystem::FinishRun() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowBattleResult"))
        screens->ShowBattleResult(false);
}

// The callers have checked saveData, which is read here without a test.
void RunModeSystem::VisitParticipants(SaveStep step) {
    CallSaveHook(FindSystem<EquipmentSystem>(), step);
    CallSaveHook(FindSystem<EquipmentShopSystem>(), step);
    // The deck goes into a new run's save before the role shop reads its DeckId.
    const std::optional<GameMode> runMode = RunStartSystem::Of(GetContext()).mode;
    // A stored run keeps the DeckId it was saved with, as the Load step never gets here; a start
    // without a mode or in the simulator leaves the DeckId alone too.
    if (step == SaveStep::Restore && runMode && *runMode != GameMode::Simulator) {
        if (DeckSystem* decks = LobbySystems::Get<DeckSystem>()) decks->ApplyDeckToSave(*runMode, saveData->DeckId);
    }
    // The DeckId is read at this call, so it must stay below the deck step. RunSaveStep drops it
    // when saving.
    CallSaveHook(FindSystem<BattleShopSystem>(), step, saveData->DeckId);
    CallSaveHook(FindSystem<NewbieRewardSystem>(), step);
}

void RunModeSystem::Restore() {
    if (!saveData || !saveData->BattleData) {
        engine::Log::Error(Channel, "A new run needs its save record first");
        return;
    }
    // The stats come first, so the hooks that follow already find the run's values in place.
    GetRunStats().ReadFrom(*saveData->BattleData);
    CallSaveHook(GetWorld(), SaveStep::Restore);
    VisitParticipants(SaveStep::Restore);
}

// Differs from Restore in the step alone: the systems read their stored state back where a new run
// would start them afresh.
void RunModeSystem::Load() {
    if (!saveData || !saveData->BattleData) {
        engine::Log::Error(Channel, "A stored run needs its save record first");
        return;
    }
    GetRunStats().ReadFrom(*saveData->BattleData);
    CallSaveHook(GetWorld(), SaveStep::Load);
    VisitParticipants(SaveStep::Load);
}

void RunModeSystem::Save() {
    if (!saveData || !saveData->BattleData) {
        engine::Log::Error(Channel, "No save record to write the run into");
        return;
    }
    // This fills the record in memory; the saves member is not used here.
    GetRunStats().WriteTo(*saveData->BattleData);
    CallSaveHook(GetWorld(), SaveStep::Save);
    VisitParticipants(SaveStep::Save);
}

}  // namespace quillfen
