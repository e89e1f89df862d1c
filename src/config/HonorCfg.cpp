/*
 * Reads one honor line into its row; honorType and rewardType come from plain Int cells, and the
 * numbers and ids of an effect or reward land in separate lists.
 */
#include "config/HonorCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void HonorCfg::Parse(std::string_view line) {
    const ConfigCells<HonorCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"honorType">(honorType);
    cells.Read<"effectValues">(effectValues);
    cells.Read<"effectIds">(effectIds);
    cells.Read<"rewardType">(rewardType);
    cells.Read<"rewardValues">(rewardValues);
    cells.Read<"rewardIds">(rewardIds);
}

}  // namespace quillfen
