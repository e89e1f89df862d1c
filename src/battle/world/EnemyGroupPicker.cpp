/*
 * Builds an index from family to enemy rows once, then serves one wave at a time from it. Prepare
 * must run before the picks of a wave: it gathers the group's candidates and shuffles the cells.
 * Each entry then takes the cell under a cursor shared by PickNext and MakeSpawn, so both draw
 * from one sequence.
 */
#include "battle/world/EnemyGroupPicker.h"

#include <algorithm>
#include <numeric>

#include "config/FightEnemyInfoCfg.h"
#include "config/FightGroupCfg.h"
#include "core/ConfigTables.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"

namespace quillfen {

EnemyGroupPicker::EnemyGroupPicker(int enemyCells) : enemyCells_(std::max(enemyCells, 1)) {
    for (FightEnemyInfoCfg* row : ConfigTables::GetAll<FightEnemyInfoCfg>()) {
        for (const std::string& family : row->group) {
            if (!family.empty()) families_[family].push_back(row);
        }
    }
    ResetCellOrder();
}

void EnemyGroupPicker::ResetCellOrder() {
    // One entry per enemy cell of the scene (at least one, so a cell always exists to hand out).
    cellOrder_.resize(static_cast<std::size_t>(enemyCells_));
    std::iota(cellOrder_.begin(), cellOrder_.end(), 0);
}

void EnemyGroupPicker::Prepare(int wave, const FightGroupCfg* group) {
    wave_ = wave;
    group_ = group;
    candidates_.clear();
    candidateCursor_ = 0;
    if (group) {
        for (const std::string& family : group->enemyGroups) {
            const auto found = families_.find(family);
            if (found != families_.end()) {
                // minWave is not checked here but in PickNext. A row in two of the group's
                // families is added twice and so weighs double in the shuffle.
                candidates_.insert(candidates_.end(), found->second.begin(), found->second.end());
            }
        }
    }
    cellCursor_ = 0;
    // Back to ascending order first, so the new permutation does not depend on the last wave's.
    ResetCellOrder();
    RandomUtil::Shuffle(cellOrder_);
}

void EnemyGroupPicker::AdvanceCandidate() {
    ++candidateCursor_;
    if (candidateCursor_ >= static_cast<int>(candidates_.size())) {
        candidateCursor_ = 0;
        RandomUtil::Shuffle(candidates_);
    }
}

int EnemyGroupPicker::NextCell() {
    const int cell = cellOrder_[static_cast<std::size_t>(cellCursor_)];
    ++cellCursor_;
    // The order repeats without a reshuffle: with cells 2, 0, 1 the fourth entry gets cell 2
    // again.
    if (cellCursor_ >= static_cast<int>(cellOrder_.size())) cellCursor_ = 0;
    return cell;
}

MonsterSpawn EnemyGroupPicker::PickNext() {
    MonsterSpawn entry;
    if (candidates_.empty()) {
        // A group whose families field nobody: the entry has no role, and the setup skips it.
        engine::Log::Error("WaveGenerator", "The fight group " + (group_ ? group_->id : std::string("(none)")) +
                                                " has no enemy to pick from");
        entry.cellIndex = NextCell();
        return entry;
    }
    if (candidateCursor_ != 0) {
        AdvanceCandidate();
    } else {
        RandomUtil::Shuffle(candidates_);
    }
    const int count = static_cast<int>(candidates_.size());
    int tries = 0;
    while (wave_ < candidates_[static_cast<std::size_t>(candidateCursor_)]->minWave) {
        AdvanceCandidate();
        ++tries;
        // Bounds the search when no candidate suits the wave: after as many skips as there are
        // candidates, the one under the cursor is used whatever its minWave, so the entry still
        // gets a role.
        if (tries >= count) {
            engine::Log::Info("WaveGenerator", "层数" + std::to_string(wave_) + "在族" +
                                                   (group_ ? group_->id : std::string()) + "中没有找到合适的怪物!!");
            break;
        }
    }
    entry.roleId = candidates_[static_cast<std::size_t>(candidateCursor_)]->className;
    entry.cellIndex = NextCell();
    return entry;
}

MonsterSpawn EnemyGroupPicker::MakeSpawn(const std::string& roleId) {
    MonsterSpawn entry;
    entry.roleId = roleId;
    entry.cellIndex = NextCell();
    return entry;
}

}  // namespace quillfen
