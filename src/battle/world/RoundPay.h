// The coins a round pays, part by part. The mode computes one of these for the
// pay itself, and the HUD's preview and the result statistics show the same
// one, so what they say is what is paid.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/GlobalCfg.h"
#include "core/Saturating.h"

namespace quillfen {

struct RoundPay {
    int base = 0;      // the run's base income (talents, traders, fates, a chapter's bonus)
    int wave = 0;      // what the wave table gives for the wave the pay counts
    int interest = 0;  // on the coins held, up to the interest cap
    int streak = 0;    // the coins of the win or lose streak the fight leaves
    int win = 0;       // the coin a won fight adds
    int kept = 0;      // what the coin cap keeps back of the parts' sum

    // The parts' sum, in the order the pay has always added them (it saturates, never wraps).
    int Sum() const {
        return Saturating::Add(Saturating::Add(Saturating::Add(interest, Saturating::Add(base, wave)), streak), win);
    }
    // What is paid.
    int Total() const { return Saturating::Sub(Sum(), kept); }

    // A pay that would carry the purse past the coin cap pays only up to it.
    void CapAt(int coins) {
        const int sum = Sum();
        kept = Saturating::Add(coins, sum) <= GlobalCfg::MaxCoin ? 0 : sum - std::max(0, GlobalCfg::MaxCoin - coins);
    }

    // A streak count after one more fight that continues it: a count below 0 (an edited save) starts afresh,
    // one at the top stays there. The fight's end counts the streaks by this, and the preview reads it.
    static std::int32_t StreakAfter(std::int32_t count) {
        if (count < 0) return 1;
        return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
    }
};

}  // namespace quillfen
