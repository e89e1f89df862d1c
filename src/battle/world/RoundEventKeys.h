// The event-centre keys the round states post, each with an empty argument
// array. Listeners (screens, fates, honors, shops) subscribe by these keys.
#pragma once
#include <string_view>

#include "core/EventIds.h"

namespace quillfen {

struct RoundEventKeys {
    static constexpr std::string_view RoundSetupStarted = "5e0b1f7a3c2d4e8f9a6b7c1d2e3f4a5b";
    static constexpr std::string_view RoundSetupEnded = "6f1c2a8b4d3e5f9a0b7c8d2e3f4a5b6c";
    static constexpr std::string_view RoundWaitStarted = "7a2d3b9c5e4f6a0b1c8d9e3f4a5b6c7d";
    static constexpr std::string_view RoundWaitEnded = "8b3e4c0d6f5a7b1c2d9e0f4a5b6c7d8e";
    static constexpr std::string_view IncomeChanged = "9c4f5d1e7a6b8c2d3e0f1a5b6c7d8e9f";
    static constexpr std::string_view WaveChanged = "0d5a6e2f8b7c9d3e4f1a2b6c7d8e9f0a";
    // The fight countdown began (the core's key of that event).
    static constexpr std::string_view CountdownStarted = EventIds::FightCountdown;
    static constexpr std::string_view CountdownEnded = "1e6b7f3a9c8d0e4f5a2b3c7d8e9f0a1b";
    static constexpr std::string_view FightStarted = "2f7c8a4b0d9e1f5a6b3c4d8e9f0a1b2c";
    static constexpr std::string_view FightEntered = "3a8d9b5c1e0f2a6b7c4d5e9f0a1b2c3d";
    // Once a second of game time while a fight runs, and when its time runs out.
    static constexpr std::string_view FightClockTick = EventIds::FightSecond;
    static constexpr std::string_view FightEnded = "4b9e0c6d2f1a3b7c8d5e6f0a1b2c3d4e";
    static constexpr std::string_view RoundSettleStarted = "5c0f1d7e3a2b4c8d9e6f7a1b2c3d4e5f";
    static constexpr std::string_view RoundSettleEnded = "6d1a2e8f4b3c5d9e0f7a8b2c3d4e5f6a";
    static constexpr std::string_view RoundOverStarted = "7e2b3f9a5c4d6e0f1a8b9c3d4e5f6a7b";
    static constexpr std::string_view RoundOverEnded = "8f3c4a0b6d5e7f1a2b9c0d4e5f6a7b8c";
};

}  // namespace quillfen
