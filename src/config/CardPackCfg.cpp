/*
 * Fills a card pack row by column name; roleKeys takes a text list, the two counts plain integers.
 */
#include "config/CardPackCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void CardPackCfg::Parse(std::string_view line) {
    const ConfigCells<CardPackCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"roleKeys">(roleKeys);
    cells.Read<"cardCount">(cardCount);
    cells.Read<"keepCount">(keepCount);
}

}  // namespace quillfen
