// The run's twenty counters while a battle scene runs: thirteen mirrored from
// the run record (copied in by ReadFrom, out by WriteTo) and seven temporary
// bonuses that live in memory only. Owned by the battle mode system, which
// changes them through its resource rules; the battle world, the shops and the
// screens read them. Getters and setters have no side effects.
#pragma once
#include <cstdint>

namespace quillfen {

class BattleData;

class RunStats {
public:
    RunStats() = default;

    // The 13 mirrored counters from the record; the 7 bonuses become 0.
    void ReadFrom(const BattleData& data);
    // The 13 mirrored counters into the record; nothing else of it changes.
    void WriteTo(BattleData& data) const;

    std::int32_t GetHp() const { return Hp_; }
    void SetHp(std::int32_t value) { Hp_ = value; }
    std::int32_t GetCoin() const { return Gold_; }
    void SetGold(std::int32_t value) { Gold_ = value; }
    std::int32_t GetExp() const { return Exp_; }
    void SetExp(std::int32_t value) { Exp_ = value; }
    std::int32_t GetLevel() const { return Level_; }
    void SetLevel(std::int32_t value) { Level_ = value; }
    std::int32_t GetWave() const { return Wave_; }
    void SetWave(std::int32_t value) { Wave_ = value; }
    std::int32_t GetBaseInterest() const { return BaseInterest_; }
    void SetBaseInterest(std::int32_t value) { BaseInterest_ = value; }
    std::int32_t GetBaseIncome() const { return BaseIncome_; }
    void SetBaseIncome(std::int32_t value) { BaseIncome_ = value; }
    std::int32_t GetMaxInterestIncome() const { return MaxInterestIncome_; }
    void SetMaxInterestIncome(std::int32_t value) { MaxInterestIncome_ = value; }
    std::int32_t GetMaxHp() const { return MaxHp_; }
    void SetMaxHp(std::int32_t value) { MaxHp_ = value; }
    std::int32_t GetPopulation() const { return Population_; }
    void SetPopulation(std::int32_t value) { Population_ = value; }
    std::int32_t GetTempBattleInterest() const { return TempBattleInterest_; }
    void SetTempBattleInterest(std::int32_t value) { TempBattleInterest_ = value; }
    std::int32_t GetTempBattleBaseIncome() const { return TempBattleBaseIncome_; }
    void SetTempBattleBaseIncome(std::int32_t value) { TempBattleBaseIncome_ = value; }
    std::int32_t GetTempMaxInterestIncome() const { return TempMaxInterestIncome_; }
    void SetTempMaxInterestIncome(std::int32_t value) { TempMaxInterestIncome_ = value; }
    std::int32_t GetTempMaxHP() const { return TempMaxHP_; }
    void SetTempMaxHP(std::int32_t value) { TempMaxHP_ = value; }
    std::int32_t GetTempPopulation() const { return TempPopulation_; }
    void SetTempPopulation(std::int32_t value) { TempPopulation_ = value; }
    std::int32_t GetTempChapterExpPerc() const { return TempChapterExpPerc_; }
    void SetTempChapterExpPerc(std::int32_t value) { TempChapterExpPerc_ = value; }
    std::int32_t GetTempChapterGemPerc() const { return TempChapterGemPerc_; }
    void SetTempChapterGemPerc(std::int32_t value) { TempChapterGemPerc_ = value; }
    std::int32_t GetAllWinCount() const { return AllWinCount_; }
    void SetAllWinCount(std::int32_t value) { AllWinCount_ = value; }
    std::int32_t GetAllLoseCount() const { return AllLoseCount_; }
    void SetAllLoseCount(std::int32_t value) { AllLoseCount_ = value; }

private:
    std::int32_t Hp_ = 0;
    std::int32_t Gold_ = 0;
    std::int32_t Exp_ = 0;
    std::int32_t Level_ = 0;
    std::int32_t Wave_ = 0;
    std::int32_t UnlockedSlot_ = 0;
    std::int32_t BaseInterest_ = 0;
    std::int32_t BaseIncome_ = 0;
    std::int32_t MaxInterestIncome_ = 0;
    std::int32_t MaxHp_ = 0;
    std::int32_t Population_ = 0;
    std::int32_t TempBattleInterest_ = 0;
    std::int32_t TempBattleBaseIncome_ = 0;
    std::int32_t TempMaxInterestIncome_ = 0;
    std::int32_t TempMaxHP_ = 0;
    std::int32_t TempPopulation_ = 0;
    std::int32_t TempChapterExpPerc_ = 0;
    std::int32_t TempChapterGemPerc_ = 0;
    std::int32_t AllWinCount_ = 0;
    std::int32_t AllLoseCount_ = 0;
};

}  // namespace quillfen
