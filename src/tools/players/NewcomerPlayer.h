// NewcomerPlayer: the `newplayer` scripted player of the balance run: greedy's play with the new-player help
// on, as a new profile has it (no chapter progress, no Endless record), the help's rewards claimed when they
// are offered. It shows what the help gives a player who spends without a plan.
#pragma once

#include "tools/players/GreedyPlayer.h"

namespace quillfen {

class NewcomerPlayer : public GreedyPlayer {
public:
    using GreedyPlayer::GreedyPlayer;

    bool TakesNewPlayerHelp() const override { return true; }
};

}  // namespace quillfen
