#include "tools/players/IdlePlayer.h"

namespace quillfen {

namespace {
// The roles the idle player starts with and keeps.
constexpr int kIdleRoles = 2;
}  // namespace

void IdlePlayer::PlayShopRound(BoardSystem& board, BattleShopSystem& shop) {
    if (run_.FightsPlayed() == 0) BuyCheapest(shop, kIdleRoles);
    Field(board);
}

int IdlePlayer::PickGood(const TraderSystem& /*trader*/) {
    return -1;
}

}  // namespace quillfen
