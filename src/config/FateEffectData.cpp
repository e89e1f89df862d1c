/*
 * Fills one fate step from its cells; FateRules::ReachedStep later compares requiredCount with the
 * member count.
 */
#include "config/FateEffectData.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void FateEffectData::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const ConfigCells<FateEffectData> row(cells, first);
    row.Read<"effectType">(effectType);
    row.Read<"requiredCount">(requiredCount);
    row.Read<"param">(param);
}

}  // namespace quillfen
