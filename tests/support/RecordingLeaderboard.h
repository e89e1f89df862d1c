// The leaderboard for tests: answers the score the test sets and keeps every
// reported score in order. Registered in a test's container as the battle
// root registers the game's.
#pragma once
#include <cstdint>
#include <vector>

#include "core/ILeaderboard.h"

namespace quillfen {

class RecordingLeaderboard final : public ILeaderboard {
public:
    std::int64_t PlayerScore() const override { return score; }
    void ReportScore(std::int64_t reported) override { reports.push_back(reported); }

    std::int64_t score = 0;
    std::vector<std::int64_t> reports;
};

}  // namespace quillfen
