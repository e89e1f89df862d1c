// One role of the player's collection in memory: its role id, level and the cards
// held (level 1 and no cards: not owned yet). Held in PlayerProfile.roleLevelRecords;
// the role collection and the player data system change it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/save/RoleLevelData.h"

namespace quillfen {

class RoleLevelRecord {
public:
    RoleLevelRecord() = default;
    explicit RoleLevelRecord(const RoleLevelData& data);
    RoleLevelData ToData() const;
    std::string roleID;
    std::int32_t level = 1;
    std::int32_t count = 0;

    bool operator==(const RoleLevelRecord&) const = default;
};

}  // namespace quillfen
