// The game's leaderboard as the endless run reaches it: the player's score (0
// when none is known) and a report of a new score that is not awaited. The app
// hands one to the battle root (the game's goes through the cloud service to
// the game-services platform, under the leaderboard id setting), which
// registers it in the battle container. With none registered a call is
// reported by name as a missing join ("ILeaderboard.<call>").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

class ILeaderboard : public GameSystem {
public:
    static constexpr std::string_view ClassName = "ILeaderboard";

    virtual std::int64_t PlayerScore() const = 0;
    virtual void ReportScore(std::int64_t score) = 0;

    // The leaderboard registered in the container; null, reported as "ILeaderboard.<call>", without one.
    static ILeaderboard* In(const ISystemContainer* container, std::string_view call) {
        ILeaderboard* leaderboard = container ? container->Get<ILeaderboard>() : nullptr;
        if (!leaderboard) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(call));
        return leaderboard;
    }
};

}  // namespace quillfen
