// The event-centre keys the round states post, none with arguments. Listeners (screens, fates, honors, shops) subscribe by these keys.
#pragma once
#include <string_view>

#include "core/EventIds.h"

namespace quillfen {

struct RoundEventKeys {
    static constexpr EventKey<> RoundSetupStarted{"53fa66fb854cd04a0b439e098b0fc1e5"};
    static constexpr EventKey<> RoundSetupEnded{"957a1056ec9a96052e23585341add0a7"};
    static constexpr EventKey<> RoundWaitStarted{"7bb97895f623099085df25fec1cbd780"};
    static constexpr EventKey<> RoundWaitEnded{"8b3e4c0d6f5a7b1c2d9e0f4a5b6c7d8e"};
    static constexpr EventKey<> IncomeChanged{"56c2784f22e83b113966b53ca6d4b414"};
    static constexpr EventKey<> WaveChanged{"e3c2818e6467282ba2745ca7544cf4fc"};
    // The fight countdown began (the core's key of that event).
    static constexpr EventKey<> CountdownStarted = EventIds::FightCountdown;
    static constexpr EventKey<> CountdownEnded{"45c473b2bad5d61c73c2907c8ccf8d4a"};
    static constexpr EventKey<> FightStarted{"aec212462f8616f61277a2c93a600e53"};
    static constexpr EventKey<> FightEntered{"146e038d51c9d016bf85e7148dfce577"};
    // Once a second of game time while a fight runs, and when its time runs out.
    static constexpr EventKey<> FightClockTick = EventIds::FightSecond;
    static constexpr EventKey<> FightEnded{"4b9e0c6d2f1a3b7c8d5e6f0a1b2c3d4e"};
    static constexpr EventKey<> RoundSettleStarted{"fcf9481c87c8d8399fae4e5ee9ed9279"};
    static constexpr EventKey<> RoundSettleEnded{"6d1a2e8f4b3c5d9e0f7a8b2c3d4e5f6a"};
    static constexpr EventKey<> RoundOverStarted{"840e15be76156614466b291db41b7888"};
    static constexpr EventKey<> RoundOverEnded{"39162807771b3594da26fb211624d4fe"};
};

}  // namespace quillfen
