// Adds the board's battle systems (the battlefield graph, the path request
// queue and the board) to the battle system catalog, under the names the battle
// scene root registers them by. Called once at start-up.
#pragma once

namespace quillfen {

class BoardCatalogEntries {
public:
    static void Add();
};

}  // namespace quillfen
