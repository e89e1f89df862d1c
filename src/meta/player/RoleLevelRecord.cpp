/*
 * Converts a role between save data and record; an absent id is read as empty text and written
 * back as present.
 */
#include "meta/player/RoleLevelRecord.h"

namespace quillfen {

RoleLevelRecord::RoleLevelRecord(const RoleLevelData& data)
    : roleID(data.roleID.value_or("")), level(data.level), count(data.count) {}

RoleLevelData RoleLevelRecord::ToData() const {
    RoleLevelData data;
    data.roleID = roleID;
    data.level = level;
    data.count = count;
    return data;
}

}  // namespace quillfen
