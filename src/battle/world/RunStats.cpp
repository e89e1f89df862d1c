/*
 * Copies the run's counters between the live object and the record, field by field. ReadFrom has
 * to come first: a WriteTo on a fresh object would put zeros in the record.
 */
#include "battle/world/RunStats.h"

#include "battle/world/BattleData.h"

namespace quillfen {

void RunStats::ReadFrom(const BattleData& data) {
    Hp_ = data.Hp;
    Gold_ = data.Gold;
    Exp_ = data.Exp;
    Level_ = data.Level;
    Wave_ = data.Wave;
    // Has no setter, so WriteTo returns the value read here.
    UnlockedSlot_ = data.UnlockedSlot;
    AllWinCount_ = data.AllWinCount;
    AllLoseCount_ = data.AllLoseCount;
    BaseInterest_ = data.BaseInterest;
    BaseIncome_ = data.BaseIncome;
    MaxInterestIncome_ = data.MaxInterestIncome;
    MaxHp_ = data.MaxHp;
    Population_ = data.Population;
    // Reading again in mid-run therefore drops bonuses already earned, and the record cannot
    // restore them.
    TempMaxInterestIncome_ = 0;
    TempMaxHP_ = 0;
    TempPopulation_ = 0;
    TempBattleInterest_ = 0;
    TempBattleBaseIncome_ = 0;
    TempChapterExpPerc_ = 0;
    TempChapterGemPerc_ = 0;
}

void RunStats::WriteTo(BattleData& data) const {
    data.Hp = Hp_;
    data.Gold = Gold_;
    data.Exp = Exp_;
    data.Level = Level_;
    data.Wave = Wave_;
    data.UnlockedSlot = UnlockedSlot_;
    data.AllWinCount = AllWinCount_;
    data.AllLoseCount = AllLoseCount_;
    data.BaseInterest = BaseInterest_;
    data.BaseIncome = BaseIncome_;
    data.MaxInterestIncome = MaxInterestIncome_;
    data.MaxHp = MaxHp_;
    data.Population = Population_;
}

}  // namespace quillfen
