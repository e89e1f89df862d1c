/*
 * Fills one event pool from its run of cells, finding each field by column name, counted from
 * first.
 */
#include "config/ExploreMapEventPool.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ExploreMapEventPool::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const ConfigCells<ExploreMapEventPool> row(cells, first);
    row.Read<"kind">(kind);
    row.Read<"weight">(weight);
    row.Read<"eventGroupIds">(eventGroupIds);
}

}  // namespace quillfen
