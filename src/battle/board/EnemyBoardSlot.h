// A cell of the enemy's half of the board, where each round's wave stands. A
// role placed here is spawned on the monster side and announced (fates, enemy
// life bar); the next round setup takes it off and out of the fight. The player
// cannot move enemies: a drop here and a hover do nothing. A tap asks for the
// role's details. Made by the board system, bound by the battle scene root.
#pragma once

#include "battle/board/GridCell.h"

namespace quillfen {

class EnemyBoardSlot : public GridCell {
public:
    explicit EnemyBoardSlot(int index);

    // Roles here wear all six equipment slots.
    bool IsEnemyBoardSlot() const override { return true; }

    // Never merges: enemies are laid out by the wave.
    void PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool tryMerge) override;
    void RemoveRole() override;
    void OnClicked() override;
};

}  // namespace quillfen
