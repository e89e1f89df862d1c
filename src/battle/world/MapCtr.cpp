/*
 * Walks the enemy anchors with a descending index that wraps around.
 */
#include "battle/world/MapCtr.h"

#include "engine/core/Log.h"

namespace quillfen {

void MapCtr::Init() {
    nextEnemyBorn_ = static_cast<int>(EnemyBorns.size()) - 1;
}

engine::Node* MapCtr::GetEnemyBornPoint() {
    if (EnemyBorns.empty()) {
        engine::Log::Error("MapCtr", "The map has no enemy spawn anchor");
        return nullptr;
    }
    const int i = nextEnemyBorn_;
    nextEnemyBorn_ = i - 1;
    // With three anchors, the calls after Init use indexes 2, 1, 0, then 2 again.
    if (nextEnemyBorn_ < 0) nextEnemyBorn_ = static_cast<int>(EnemyBorns.size()) - 1;
    return EnemyBorns[static_cast<std::size_t>(i)].Get();
}

}  // namespace quillfen
