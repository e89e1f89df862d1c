/*
 * Fills the record's one field from its cell, found by column name and counted from first.
 */
#include "config/ExploreDialogChoice.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ExploreDialogChoice::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const ConfigCells<ExploreDialogChoice> row(cells, first);
    row.Read<"resultId">(resultId);
}

}  // namespace quillfen
