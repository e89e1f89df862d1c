// IdlePlayer: the `idle` scripted player of the balance run. It takes two roles from the first shop (the start
// a new player makes), never buys again, not at a trader either, and fields what it has. It is the floor the
// tables are judged against: it must not win a chapter's final fight.
#pragma once

#include "tools/players/ScriptedPlayer.h"

namespace quillfen {

class IdlePlayer : public ScriptedPlayer {
public:
    using ScriptedPlayer::ScriptedPlayer;

    void PlayShopRound(BoardSystem& board, BattleShopSystem& shop) override;
    int PickGood(const TraderSystem& trader) override;
};

}  // namespace quillfen
