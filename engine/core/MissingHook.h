// A join that a higher layer installs at start-up (a screen the battle opens, a tip the board shows, a score
// the run reports). When the game reaches one that nobody installed, the player's action does nothing, so
// it is an error and never a silent no-op: it is logged once by name, and the tests' after-test check and
// both playthroughs fail on any report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillfen::engine {

class MissingHook {
public:
    // Logs "nobody installed <name>" as an error the first time the name is reported.
    static void Report(std::string_view name);
    // Test seam: tests check which missing hooks were reported.
    // The names reported since the last Clear, in the order first reported.
    static std::vector<std::string> Reported();

    static void Clear();
};

}  // namespace quillfen::engine
