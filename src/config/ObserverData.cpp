/*
 * Fills an observer record from neighbouring cells of the row that holds it. Offsets count from
 * `first`: with `first` at 10, triggerSound comes from cell 13.
 */
#include "config/ObserverData.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ObserverData::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const ConfigCells<ObserverData> row(cells, first);
    row.Read<"observerType">(observerType);
    row.Read<"observerSource">(observerSource);
    row.Read<"targetType">(targetType);
    row.Read<"triggerSound">(triggerSound);
    row.Read<"floatParams">(floatParams);
    row.Read<"stringParams">(stringParams);
}

}  // namespace quillfen
