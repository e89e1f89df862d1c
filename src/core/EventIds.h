// The names of the event centre's keys and of the battle dispatcher's codes.
// Keys are opaque strings that mean nothing to the event centre; each one is
// documented where it is dispatched. Add a key here when you first dispatch it.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillfen {

class EventIds {
public:
    // --- event centre keys (argument arrays as noted) ---
    // A purchase or action was refused (not enough coins, no free bench slot); no arguments.
    static constexpr std::string_view Refused = "4d0fd8719166e98aaa3328c8b72786cd";
    // Run coins were spent; one int argument, the amount.
    static constexpr std::string_view CoinsSpent = "083999982c89a7a3af4dc01e7b322012";
    // Run coins were gained; one int argument, the amount.
    static constexpr std::string_view CoinsGained = "cf8dce47430cc9e3f2a4945f23ece3af";
    // Run experience was added; one int argument, the amount.
    static constexpr std::string_view ExpAdded = "b0714db413f6f1f2765ac9746accf6e1";
    // The fight countdown began; no arguments.
    static constexpr std::string_view FightCountdown = "aeb5617384868794c7ab8e2407ffb319";
    // Once a second while a fight runs, and when its time runs out; no arguments.
    static constexpr std::string_view FightSecond = "b333d16832e5d86bcc01917bec62a252";
    // The colour-assist setting changed.
    static constexpr std::string_view ColorAssistChanged = "e21025a149b1bfc82f9336b7847a5c8c";
    // An ad offer button asks for a rewarded video; no arguments (the ad reward system shows one).
    static constexpr std::string_view ShowAdRequested = "7936839ad4c8d432c08f4c060943cb02";
    // A rewarded video's reward was paid (run coins first, during a run); no arguments.
    static constexpr std::string_view AdRewarded = "72fc67dcf2880c27200284b19ddd8a65";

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
