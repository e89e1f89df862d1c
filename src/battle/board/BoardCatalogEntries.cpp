/*
 * Enters each type under the ClassName that its own class declares, so a name changed there
 * reaches the catalog without an edit here.
 */
#include "battle/board/BoardCatalogEntries.h"

#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/PathRequestQueue.h"
#include "battle/world/BattleSystemCatalog.h"

namespace quillfen {

void BoardCatalogEntries::Add() {
    BattleSystemCatalog::AddType<BattlefieldGraph>(BattlefieldGraph::ClassName);
    BattleSystemCatalog::AddType<PathRequestQueue>(PathRequestQueue::ClassName);
    BattleSystemCatalog::AddType<BoardSystem>(BoardSystem::ClassName);
}

}  // namespace quillfen
