// RunResource: the kinds of run resource that BattleModeSystem::ChangeResource
// changes. Dialog results, rewards, talents and the new-player track name a
// resource by these numbers, so the values are fixed.
#pragma once
#include <cstdint>

namespace quillfen {

enum class RunResource : std::int32_t {
    None = 0,
    Coin = 1,
    HP = 2,
    Income = 3,
    Interest = 4,
    Exp = 5,
    TempMaxHP = 6,
    TempMaxInterestIncome = 7,
    TempPopulation = 8,
    TempBattleBaseIncome = 9,
    TempBattleInterest = 10,
    TempChapterExpPerc = 11,
    TempChapterGemPerc = 12,
    MaxHp = 13,
    MaxInterestIncome = 14,
    Population = 15,
    BaseInterest = 16,
    BaseIncome = 17,
};

}  // namespace quillfen
