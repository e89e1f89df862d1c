// The game's leaderboard: the cloud service's endless leaderboard on the
// game-services platform (its score, 0 while signed out; a report posted only
// while signed in). The battle scene hands one to the battle root.
#pragma once

#include "core/ILeaderboard.h"
#include "meta/cloud/CloudSaveService.h"

namespace quillfen {

class CloudLeaderboard final : public ILeaderboard {
public:
    explicit CloudLeaderboard(CloudSaveService& cloud) : cloud_(cloud) {}

    std::int64_t PlayerScore() const override { return cloud_.GetLeaderboardScore(); }
    void ReportScore(std::int64_t score) override { cloud_.ReportLeaderboardScore(score); }

private:
    CloudSaveService& cloud_;
};

}  // namespace quillfen
