// Lends the ad reward system (a meta system of the services layer, below the
// battle) the running battle's mode, so a rewarded view watched during a run
// pays its coins. The app hands GrantToRunningBattle to the ad reward system
// as it builds the lobby's container.
#pragma once

namespace quillfen {

class RunAdRewardLink {
public:
    // The running battle's mode grants the ad reward (3 to 5 coins); false,
    // with nothing granted, when no battle root or no mode system is running.
    static bool GrantToRunningBattle();
};

}  // namespace quillfen
