// GreedyPlayer: the `greedy` scripted player of the balance run. It buys the cheapest role whenever it has the
// coins and the room, buys experience with what is left, puts every item on the first fielded role with a free
// slot, fields every role while the board has room, and buys the cheapest good at a trader: a player who
// spends without a plan.
#pragma once

#include "tools/players/ScriptedPlayer.h"

namespace quillfen {

class GreedyPlayer : public ScriptedPlayer {
public:
    using ScriptedPlayer::ScriptedPlayer;

    void PlayShopRound(BoardSystem& board, BattleShopSystem& shop) override;
    int PickGood(const TraderSystem& trader) override;
};

}  // namespace quillfen
