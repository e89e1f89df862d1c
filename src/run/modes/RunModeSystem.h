// The run controller's round flow and mode save, shared by the three modes
// (simulator, endless, explore), which derive from it and override its
// virtual operations. It answers the battle world's round hooks, settles each
// fight (wave count, hit points, fight rewards), and runs the mode save through
// the battle systems in one fixed order. Registered, as every mode controller,
// under the name BattleModeSystem; the battle scene root calls StartMode once
// and EndMode when the scene goes.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/world/BattleModeSystem.h"
#include "battle/world/IModeSaveSystem.h"
#include "battle/world/MonsterSpawn.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "battle/world/ModeSaveData.h"
#include "run/modes/ModeSaves.h"
#include "run/rewards/BattleItemEntry.h"
#include "run/shop/IModeCoins.h"

namespace quillfen {

class BattleWorld;

class RunModeSystem : public BattleModeSystem, public IModeCoins {
public:
    // --- Coins, as the shops and the equipment slots ask for them ------------
    bool CanAfford(int price) const override { return BattleModeSystem::CanAfford(price); }
    void SpendCoin(int price) override { BattleModeSystem::SpendCoin(price); }
    void GainCoin(int amount) override { BattleModeSystem::GainCoin(amount); }

    BattleData* GetBattleData() override;
    // Test seam: the mode tests read and hand in the mode's save record.
    std::shared_ptr<ModeSaveData> GetSaveData() const { return saveData; }
    void SetSaveData(std::shared_ptr<ModeSaveData> data) { saveData = std::move(data); }

    bool IsSettlingRound() const { return isSettlingRound; }
    // The save files the mode keeps its run and records in (by default the app's).
    // Test seam: the mode tests keep their saves in a folder of their own.
    void UseSaveFiles(SaveFileManager& files) { saves.Use(files); }

    // --- The battle world's round hooks -------------------------------------
    void PrepareRound() final { OnRoundSetup(); }
    void PrepareFight() final { OnCountdown(); }
    bool TryFinishRound() final { return CheckRunOver(); }
    void SettleFightRewards(bool won) final { SettleRound(won); }

    // --- The round flow (virtual, in the modes' slot order) ------------------
    virtual void OnCountdown() {}
    virtual void CompleteRun();
    virtual int GetCurrentStage() { return 0; }
    void ApplyRoundResult(bool win, int damage) override;
    virtual void GrantFightRewards(bool win);
    virtual void GrantRoundIncome() {}
    void StartMode() override;
    virtual void CompleteRound();
    virtual std::vector<BattleItemEntry> GetFightRewards(bool win);
    virtual void Restore();
    virtual void Load();
    virtual void StartNextRound();
    virtual void QueueNextWave();
    virtual bool CheckRunOver() { return false; }
    bool IsLastRound() override { return false; }
    void EndMode() override {}
    virtual void Save();
    virtual void SettleRound(bool win);
    virtual void FinishRun();
    virtual MonsterWave BuildEnemyWave() { return {}; }
    virtual void OnRoundSetup();
    void OnRoundOver() override {}

protected:
    BattleWorld* GetWorld() const;
    // The run system under its class name; null when it is absent or another
    // kind of system holds its name (logged).
    template <class T>
    T* FindSystem() const {
        ISystemContainer* context = GetContext();
        if (!context) return nullptr;
        // A missing system is no fault (a battle may run without the shops, say);
        // another kind under the name is logged and left out, and the round goes on.
        try {
            return context->Get<T>();
        } catch (const std::logic_error&) {
            engine::Log::Warning("BattleMode", std::string(T::ClassName) + " is not the system the run needs");
            return nullptr;
        }
    }
    void CloseRoundScreens();
    static void PostModeStarted();

    std::shared_ptr<ModeSaveData> saveData;
    ModeSaves saves;
    bool isSettlingRound = false;

    enum class SaveStep { Restore, Load, Save };
    // One system's save hook of the step (nothing when the system is absent), the one way every hook of the
    // run is called. A mode save system takes the mode's whole record; the run's other systems take its
    // battle record, and the role shop also the run's deck when a run starts or resumes.
    template <class System, class... Deck>
    void CallSaveHook(System* system, SaveStep step, Deck... deck) {
        if (!system || !saveData) return;
        if constexpr (std::is_base_of_v<IModeSaveSystem, System>) {
            RunSaveStep(static_cast<IModeSaveSystem&>(*system), *saveData, step, deck...);
        } else if (saveData->BattleData) {
            RunSaveStep(*system, *saveData->BattleData, step, deck...);
        }
    }

private:
    void VisitParticipants(SaveStep step);
    template <class System, class Record, class... Deck>
    static void RunSaveStep(System& system, Record& record, SaveStep step, Deck... deck) {
        switch (step) {
            case SaveStep::Restore:
                system.Restore(record, deck...);
                break;
            case SaveStep::Load:
                system.Load(record, deck...);
                break;
            case SaveStep::Save:
                system.Save(record);
                break;
        }
    }
};

}  // namespace quillfen
