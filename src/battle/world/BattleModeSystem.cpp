/*
 * Turns each requested change of coins, hit points, experience or bonuses into saturated
 * arithmetic on the shared runStats_, held within a floor and, for coins and healing, a cap. Most
 * operations then post events that carry the change to listeners. ChangeResource is the generic
 * entry: it converts a float to an int, then calls the specific operation or writes the field
 * itself. BuyExp joins the two sides, paying coins for TryAddExp, which also raises level and
 * population. The income methods only read the same stats.
 */
#include "battle/world/BattleModeSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/board/BoardFeedback.h"
#include "battle/world/BattleData.h"
#include "battle/world/RunEventKeys.h"
#include "config/GlobalCfg.h"
#include "core/EventCenter.h"
#include "core/Saturating.h"
#include "engine/core/Random.h"

namespace quillfen {

namespace {

// The argument types are taken from the key alone, since std::type_identity_t blocks deduction
// from the values; a value passed in is converted to the type the key declares.
template <class... Args>
void Post(const EventKey<Args...>& key, std::type_identity_t<Args>... args) {
    EventCenter::Instance().Publish(key, std::move(args)...);
}

}  // namespace

bool BattleModeSystem::CanAfford(int cost) const { return runStats_.GetCoin() >= cost; }

// Does not ask CanAfford: with 3 coins and an amount of 5 the purse stops at 0, while CoinSpent
// still carries 5. A caller that must refuse a purchase has to check first.
void BattleModeSystem::SpendCoin(int amount) {
    runStats_.SetGold(std::max(Saturating::Sub(runStats_.GetCoin(), amount), 0));
    Post(RunEventKeys::CoinSpent, amount);
    Post(RunEventKeys::CoinChanged);
}

void BattleModeSystem::GainCoin(int amount) {
    // A full purse takes nothing and says nothing.
    if (runStats_.GetCoin() > GlobalCfg::MaxCoin - 1) return;
    runStats_.SetGold(std::min(Saturating::Add(runStats_.GetCoin(), amount), GlobalCfg::MaxCoin));
    Post(RunEventKeys::CoinChanged);
    // Carries the amount asked for, even when the cap let only part of it in.
    Post(RunEventKeys::CoinGained, amount);
}

void BattleModeSystem::LoseHp(int amount) {
    runStats_.SetHp(std::max(Saturating::Sub(runStats_.GetHp(), amount), 0));
    Post(RunEventKeys::HpChanged);
}

void BattleModeSystem::GainHp(int amount) {
    // The cap is the permanent maximum plus the temporary one. Hit points already above it are
    // brought down to it, even by a gain of 0.
    const int cap = Saturating::Add(runStats_.GetMaxHp(), runStats_.GetTempMaxHP());
    runStats_.SetHp(std::min(Saturating::Add(runStats_.GetHp(), amount), cap));
    Post(RunEventKeys::HpChanged);
}

// Current hit points stay as they are; ChangeResource calls RefillOnFirstWave afterwards to adjust
// them.
void BattleModeSystem::GainMaxHp(int amount) {
    runStats_.SetMaxHp(Saturating::Add(runStats_.GetMaxHp(), amount));
    Post(RunEventKeys::HpChanged);
}

void BattleModeSystem::LoseMaxHp(int amount) {
    runStats_.SetMaxHp(std::max(Saturating::Sub(runStats_.GetMaxHp(), amount), 0));
    Post(RunEventKeys::HpChanged);
}

void BattleModeSystem::GainTempMaxHp(int amount) {
    runStats_.SetTempMaxHP(Saturating::Add(runStats_.GetTempMaxHP(), amount));
    Post(RunEventKeys::HpChanged);
}

void BattleModeSystem::LoseTempMaxHp(int amount) {
    runStats_.SetTempMaxHP(std::max(Saturating::Sub(runStats_.GetTempMaxHP(), amount), 0));
    Post(RunEventKeys::HpChanged);
}

void BattleModeSystem::RefillOnFirstWave() {
    if (runStats_.GetWave() != 1) return;
    // Summed in 64 bits so that two large maxima cannot overflow before narrowing. With maximum
    // 100, temporary 20 and 90 hit points, 30 are missing and GainHp brings them to 120; with 130
    // hit points the result is -10 and LoseHp takes 10.
    const std::int64_t missing = std::int64_t(runStats_.GetMaxHp()) + runStats_.GetTempMaxHP() - runStats_.GetHp();
    if (missing >= 1) {
        GainHp(Saturating::Narrow(missing));
    } else {
        LoseHp(Saturating::Narrow(-missing));
    }
}

bool BattleModeSystem::TryAddExp(int amount) {
    if (runStats_.GetLevel() >= MaxLevel) {
        Post(RunEventKeys::Refused);
        return false;
    }
    // Remembered so that several level-ups in one call post PopulationChanged once, after the
    // loop.
    const int populationBefore = runStats_.GetPopulation();
    runStats_.SetExp(Saturating::Add(runStats_.GetExp(), amount));
    // Without a run record there is no level table: the experience is kept and
    // the level waits for one.
    if (const BattleData* data = GetBattleData()) {
        const auto& levels = data->ExpLevels;
        const int top = static_cast<int>(levels.size()) - 1;
        // Experience is compared as a running total and never reduced by a level-up. If levels 1
        // and 2 need 4 and 10, a total of 12 at level 1 passes both and reaches level 3, table
        // size permitting, with 2 more population. A level with no entry ends the climb.
        while (runStats_.GetLevel() < top) {
            const auto need = levels.find(runStats_.GetLevel());
            if (need == levels.end() || runStats_.GetExp() < need->second) break;
            runStats_.SetLevel(runStats_.GetLevel() + 1);
            runStats_.SetPopulation(runStats_.GetPopulation() + 1);
        }
    }
    if (runStats_.GetPopulation() > populationBefore) Post(RunEventKeys::PopulationChanged);
    Post(RunEventKeys::ExpGained, amount);
    Post(RunEventKeys::ExpChanged);
    return true;
}

void BattleModeSystem::BuyExp() {
    if (CanAfford(GlobalCfg::BuyExpCost)) {
        // The experience first: a capped level costs nothing.
        if (TryAddExp(GlobalCfg::BuyExpAmount)) {
            SpendCoin(GlobalCfg::BuyExpCost);
        } else {
            // No Refused event here, because TryAddExp has already posted it; the branch for too
            // few coins below posts its own.
            BoardFeedback::ShowTip(GetContext(), "UI_LevelMax");
        }
        return;
    }
    BoardFeedback::ShowTip(GetContext(), "UI_NoGold");
    Post(RunEventKeys::Refused);
}

void BattleModeSystem::GrantAdReward() { GainCoin(engine::SharedRandom::Get().Range(3, 6)); }

// The stats hold whole percents: a base of 10 and a temporary 5 give 0.15.
float BattleModeSystem::GetInterestRate() {
    return static_cast<float>(runStats_.GetBaseInterest() + runStats_.GetTempBattleInterest()) / 100.0f;
}

int BattleModeSystem::GetInterest() {
    // Goes through the virtual rate, so a mode's override counts here too. At 0.15 and 47 coins
    // the product is 7.05, floored to 7, then limited by the two maximum incomes added together.
    const float product = GetInterestRate() * static_cast<float>(runStats_.GetCoin());
    // A rate or purse past the int range (or no number at all) is cut to it, never cast undefined.
    const float floored = std::isnan(product) ? 0.0f : std::clamp(std::floor(product), -2147483520.0f, 2147483520.0f);
    const int interest = static_cast<int>(floored);
    return std::min(interest, Saturating::Add(runStats_.GetMaxInterestIncome(), runStats_.GetTempMaxInterestIncome()));
}

int BattleModeSystem::GetBaseIncome() { return Saturating::Add(runStats_.GetBaseIncome(), runStats_.GetTempBattleBaseIncome()); }

int BattleModeSystem::GetRoundIncome() { return 1; }

void BattleModeSystem::ChangeResource(RunResource kind, float value) {
    // Cut toward zero: -3.7 coins spend 3. A value beyond int is clamped, never undefined.
    const float clamped = std::clamp(value, -2147483520.0f, 2147483520.0f);
    const int n = std::isnan(value) ? 0 : static_cast<int>(clamped);
    RunStats& s = runStats_;
    switch (kind) {
        case RunResource::Coin:
            // The sign is read from value because n loses it: -0.5 gives n = 0 yet still goes to
            // SpendCoin(0). NaN fails the comparison and takes the same path with 0.
            if (n >= 0 && value >= 0) {
                GainCoin(n);
            } else {
                SpendCoin(-n);
            }
            break;
        case RunResource::HP:
            if (value >= 0) {
                GainHp(n);
            } else {
                LoseHp(-n);
            }
            break;
        case RunResource::Exp:
            // Negative values and NaN are ignored, so experience never falls through here.
            if (value > 0) TryAddExp(n);
            break;
        case RunResource::TempMaxHP:
            if (value >= 0) {
                GainTempMaxHp(n);
            } else {
                LoseTempMaxHp(-n);
            }
            // Must follow the change of the maximum, since the refill measures against the new
            // total.
            RefillOnFirstWave();
            break;
        case RunResource::TempMaxInterestIncome:
            // From here the plain bonuses are written directly, with no event. Each stops at 0: a
            // bonus of 3 changed by -5 becomes 0.
            s.SetTempMaxInterestIncome(std::max(Saturating::Add(s.GetTempMaxInterestIncome(), n), 0));
            break;
        case RunResource::TempPopulation:
            // Both population values have a floor of 1 instead of 0: 2 changed by -5 leaves 1.
            s.SetTempPopulation(std::max(Saturating::Add(s.GetTempPopulation(), n), 1));
            break;
        case RunResource::TempBattleBaseIncome:
            s.SetTempBattleBaseIncome(std::max(Saturating::Add(s.GetTempBattleBaseIncome(), n), 0));
            break;
        case RunResource::TempBattleInterest:
            s.SetTempBattleInterest(std::max(Saturating::Add(s.GetTempBattleInterest(), n), 0));
            break;
        case RunResource::TempChapterExpPerc:
            s.SetTempChapterExpPerc(std::max(Saturating::Add(s.GetTempChapterExpPerc(), n), 0));
            break;
        case RunResource::TempChapterGemPerc:
            s.SetTempChapterGemPerc(std::max(Saturating::Add(s.GetTempChapterGemPerc(), n), 0));
            break;
        case RunResource::MaxHp:
            if (value >= 0) {
                GainMaxHp(n);
            } else {
                LoseMaxHp(-n);
            }
            RefillOnFirstWave();
            break;
        case RunResource::MaxInterestIncome:
            s.SetMaxInterestIncome(std::max(Saturating::Add(s.GetMaxInterestIncome(), n), 0));
            break;
        case RunResource::Population:
            s.SetPopulation(std::max(Saturating::Add(s.GetPopulation(), n), 1));
            break;
        case RunResource::BaseInterest:
            s.SetBaseInterest(std::max(Saturating::Add(s.GetBaseInterest(), n), 0));
            break;
        case RunResource::BaseIncome:
            s.SetBaseIncome(std::max(Saturating::Add(s.GetBaseIncome(), n), 0));
            break;
        default:
            // None, Income and Interest belong to the modes; unknown kinds change nothing.
            break;
    }
}

}  // namespace quillfen
