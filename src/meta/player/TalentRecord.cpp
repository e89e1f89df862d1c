/*
 * Converts a talent between save data and record; an absent id becomes empty text, the rest is
 * copied.
 */
#include "meta/player/TalentRecord.h"

namespace quillfen {

TalentRecord::TalentRecord(const TalentData& data) : id(data.id.value_or("")), level(data.level), active(data.active) {}

TalentData TalentRecord::ToData() const {
    TalentData data;
    data.id = id;
    data.level = level;
    data.active = active;
    return data;
}

}  // namespace quillfen
