#include "run/modes/RunModeSystem.h"

#include <stdexcept>
#include <string>

#include "battle/world/BattleWorld.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/ScreenRequests.h"
#include "core/EventCenter.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "run/modes/IFightRewardSource.h"
#include "run/modes/IModeSaveParticipant.h"
#include "run/modes/IRewardGranter.h"
#include "run/modes/IShopRoundRefresh.h"
#include "run/modes/ModeServices.h"
#include "run/rewards/BattleRewardSystem.h"
#include "run/rewards/NewbieRewardSystem.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "BattleMode";
// The battle systems after the world that take part in the mode save, in order.
constexpr std::string_view EquipmentName = "EquipmentSystem";
constexpr std::string_view EquipmentShopName = "EquipmentShopSystem";
constexpr std::string_view ShopName = "BattleShopSystem";
constexpr std::string_view NewbieName = "NewbieRewardSystem";
}  // namespace

BattleData* RunModeSystem::GetBattleData() { return saveData ? saveData->BattleData.get() : nullptr; }

const std::vector<std::string_view>& RunModeSystem::RoundScreens() {
    static const std::vector<std::string_view> screens = {"RoleDetailUI", "EquipmentBagUI", "EquipmentDetailUI",
                                                          "ShopUI", "SkillDetailUI"};
    return screens;
}

template <class T>
T* RunModeSystem::FindSystem(std::string_view name) const {
    ISystemContainer* context = GetContext();
    if (!context) return nullptr;
    // A system under the name without the interface is left out, logged: the
    // round goes on without it rather than the run breaking.
    try {
        return context->Get<T>(name);
    } catch (const std::logic_error&) {
        engine::Log::Warning(Channel, std::string(name) + " does not offer what the run controller needs");
        return nullptr;
    }
}

template <class T>
T* RunModeSystem::FindQuiet(std::string_view name) const {
    ISystemContainer* context = GetContext();
    if (!context) return nullptr;
    try {
        return context->Get<T>(name);
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

BattleWorld* RunModeSystem::GetWorld() const {
    ISystemContainer* context = GetContext();
    return context ? context->Get<BattleWorld>() : nullptr;
}

void RunModeSystem::CloseRoundScreens() {
    for (std::string_view screen : RoundScreens()) ScreenRequests::Close(screen);
}

void RunModeSystem::PostModeStarted() { EventCenter::Instance().Dispatch(RunEventKeys::ModeStarted); }

void RunModeSystem::StartMode() { PostModeStarted(); }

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
    world->EnqueueWave(BuildEnemyWave());
    world->StartRoundSetup();
}

void RunModeSystem::OnRoundSetup() {
    CloseRoundScreens();
    if (auto* shop = FindSystem<IShopRoundRefresh>(ShopName)) shop->RefreshForNewRound();
}

void RunModeSystem::ApplyRoundResult(bool win, int damage) {
    RunStats& stats = GetRunStats();
    stats.SetWave(stats.GetWave() + 1);
    ScreenRequests::Open("RoundResultUI");
    if (ModeServices::Get().showRoundResult) ModeServices::Get().showRoundResult(win);
    if (!win) LoseHp(damage);
}

void RunModeSystem::SettleRound(bool win) {
    isSettlingRound = true;
    GrantFightRewards(win);
    isSettlingRound = false;
}

std::vector<BattleItemEntry> RunModeSystem::GetFightRewards(bool /*win*/) {
    if (auto* fates = FindSystem<IFightRewardSource>("FateSystem")) return fates->GetSurviveRewards();
    return {};
}

void RunModeSystem::GrantFightRewards(bool win) {
    const std::vector<BattleItemEntry> rewards = GetFightRewards(win);
    BattleRewardSystem* rewardSystem = FindQuiet<BattleRewardSystem>("BattleRewardSystem");
    IRewardGranter* granter = rewardSystem ? nullptr : FindQuiet<IRewardGranter>("BattleRewardSystem");
    if (!rewardSystem && !granter && !rewards.empty()) {
        engine::Log::Error(Channel, "No reward system: the fight's rewards are not granted");
    }
    for (const BattleItemEntry& item : rewards) {
        if (rewardSystem) {
            rewardSystem->GrantItem(item);
        } else if (granter) {
            granter->GrantItem(item);
        }
    }
    if (rewards.empty()) {
        CompleteRound();
        return;
    }
    ScreenRequests::Open("FightRewardsUI");
    if (ModeServices::Get().showFightRewards) ModeServices::Get().showFightRewards(rewards);
}

void RunModeSystem::CompleteRound() {
    CloseRoundScreens();
    Save();
}

void RunModeSystem::CompleteRun() {
    ScreenRequests::Open("BattleResultUI");
    if (ModeServices::Get().showBattleResult) ModeServices::Get().showBattleResult(true);
}

void RunModeSystem::FinishRun() {
    ScreenRequests::Open("BattleResultUI");
    if (ModeServices::Get().showBattleResult) ModeServices::Get().showBattleResult(false);
}

void RunModeSystem::VisitParticipants(SaveStep step) {
    auto visit = [&](std::string_view name) {
        // The new-player track keeps its counters in the run record itself.
        if (NewbieRewardSystem* newbie = FindQuiet<NewbieRewardSystem>(name)) {
            switch (step) {
                case SaveStep::Restore: newbie->Restore(*saveData->BattleData); break;
                case SaveStep::Load: newbie->Load(*saveData->BattleData); break;
                case SaveStep::Save: newbie->Save(*saveData->BattleData); break;
            }
            return;
        }
        IModeSaveParticipant* system = FindSystem<IModeSaveParticipant>(name);
        if (!system) return;
        switch (step) {
            case SaveStep::Restore: system->Restore(*saveData); break;
            case SaveStep::Load: system->Load(*saveData); break;
            case SaveStep::Save: system->Save(*saveData); break;
        }
    };
    visit(EquipmentName);
    visit(EquipmentShopName);
    // The deck goes into a new run's save before the role shop reads its DeckId.
    if (step == SaveStep::Restore && ModeServices::GetMode() != GameMode::Simulator) {
        if (DeckSystem* decks = LobbySystems::Get<DeckSystem>())
            decks->ApplyDeckToSave(ModeServices::GetMode(), saveData->DeckId);
    }
    visit(ShopName);
    visit(NewbieName);
}

void RunModeSystem::Restore() {
    if (!saveData) {
        engine::Log::Error(Channel, "A new run needs its save record first");
        return;
    }
    GetRunStats().ReadFrom(*saveData->BattleData);
    if (BattleWorld* world = GetWorld()) world->Restore(saveData->BattleData);
    VisitParticipants(SaveStep::Restore);
}

void RunModeSystem::Load() {
    if (!saveData) {
        engine::Log::Error(Channel, "A stored run needs its save record first");
        return;
    }
    GetRunStats().ReadFrom(*saveData->BattleData);
    if (BattleWorld* world = GetWorld()) world->Load(saveData->BattleData);
    VisitParticipants(SaveStep::Load);
}

void RunModeSystem::Save() {
    if (!saveData) {
        engine::Log::Error(Channel, "No save record to write the run into");
        return;
    }
    GetRunStats().WriteTo(*saveData->BattleData);
    if (BattleWorld* world = GetWorld()) world->Save(*saveData->BattleData);
    VisitParticipants(SaveStep::Save);
}

}  // namespace quillfen
