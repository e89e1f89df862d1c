// Chooses the enemy roles of a generated wave from a fight group's families
// and hands out the enemy cells in a shuffled order. Owned by a WaveGenerator;
// every random draw goes to the shared random source, in the generator's order.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/world/MonsterSpawn.h"

namespace quillfen {

class FightEnemyInfoCfg;
class FightGroupCfg;

class EnemyGroupPicker {
public:
    // Groups every FightEnemyInfoCfg row by its families (table order kept); hands out cells below
    // `enemyCells` (at least one).
    explicit EnemyGroupPicker(int enemyCells);

    // Takes the group's candidates for the wave and reshuffles the cell order.
    void Prepare(int wave, const FightGroupCfg* group);
    // A new entry with the next suitable candidate and the next cell.
    MonsterSpawn PickNext();
    // A new entry with the given role and the next cell.
    MonsterSpawn MakeSpawn(const std::string& roleId);

private:
    // The cursor one on, wrapping to 0 with a reshuffle of the candidates.
    void AdvanceCandidate();
    int NextCell();
    void ResetCellOrder();

    std::unordered_map<std::string, std::vector<FightEnemyInfoCfg*>> families_;
    int enemyCells_ = 1;
    // A permutation of the enemy cell indexes 0 .. enemyCells_ - 1.
    std::vector<int> cellOrder_;
    int cellCursor_ = 0;
    int wave_ = 0;
    const FightGroupCfg* group_ = nullptr;
    std::vector<FightEnemyInfoCfg*> candidates_;
    int candidateCursor_ = 0;
};

}  // namespace quillfen
