// The names of the event centre's keys and of the battle dispatcher's codes.
// Each key is typed: its string and its arguments in one declaration. The
// strings are opaque and mean nothing to the event centre. Keys that more than
// one layer names live here; the others are declared by their publisher.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventCenter.h"

namespace quillfen {

class EventIds {
public:
    // --- event centre keys (their arguments as the key's types say) ---
    // A purchase or action was refused (not enough coins, no free bench slot); no arguments.
    static constexpr EventKey<> Refused{"4d0fd8719166e98aaa3328c8b72786cd"};
    // Run coins were spent; one int argument, the amount.
    static constexpr EventKey<int> CoinsSpent{"083999982c89a7a3af4dc01e7b322012"};
    // Run coins were gained; one int argument, the amount.
    static constexpr EventKey<int> CoinsGained{"cf8dce47430cc9e3f2a4945f23ece3af"};
    // Run experience was added; one int argument, the amount.
    static constexpr EventKey<int> ExpAdded{"b0714db413f6f1f2765ac9746accf6e1"};
    // The fight countdown began; no arguments.
    static constexpr EventKey<> FightCountdown{"aeb5617384868794c7ab8e2407ffb319"};
    // Once a second while a fight runs, and when its time runs out; no arguments.
    static constexpr EventKey<> FightSecond{"b333d16832e5d86bcc01917bec62a252"};
    // The colour-assist setting changed.
    static constexpr EventKey<> ColorAssistChanged{"e21025a149b1bfc82f9336b7847a5c8c"};
    // An ad offer button asks for a rewarded video; no arguments (the ad reward system shows one).
    static constexpr EventKey<> ShowAdRequested{"7936839ad4c8d432c08f4c060943cb02"};
    // A rewarded video's reward was paid (run coins first, during a run); no arguments.
    // The new player's guide closed, or was declined; no arguments.
    static constexpr EventKey<> GuideClosed{"57b8458ca6c617308aa1c0339162cbaa"};
    static constexpr EventKey<> AdRewarded{"72fc67dcf2880c27200284b19ddd8a65"};

    // --- message dispatcher codes ---
    static constexpr std::int32_t PathFound = 10001;     // telegram, no extra info
    static constexpr std::int32_t PathNotFound = 10002;  // telegram, no extra info
    static constexpr std::int32_t AttackPoint = 10003;   // telegram to the animating role itself
    static constexpr std::int32_t ActionDone = 10004;    // telegram to the animating role itself
    static constexpr std::int32_t BattleOver = 10005;    // broadcast telegram, extra info: the winning Camp
    static constexpr std::int32_t TargetMe = 20000;      // telegram from a taunting role
    static constexpr std::int32_t Critical = 20001;      // event under the attacker's id, argument: the role hit
    static constexpr std::int32_t Dodge = 20002;  // event under the attacker's id, argument: the role that dodged
};

}  // namespace quillfen
