// One talent in memory: its TalentCfg id, level and active flag. Held in
// PlayerProfile.talentRecords; the talent system changes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/save/TalentData.h"

namespace quillfen {

class TalentRecord {
public:
    TalentRecord() = default;
    explicit TalentRecord(const TalentData& data);
    TalentData ToData() const;
    std::string id;
    std::int32_t level = 0;
    bool active = false;

    bool operator==(const TalentRecord&) const = default;
};

}  // namespace quillfen
