// One deck of the player in memory: its name, id and role ids in deck order.
// Held in PlayerProfile.deckRecords; the deck system keeps a working copy while
// a deck is edited and changes its roles through AddRole and RemoveRole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/save/DeckData.h"

namespace quillfen {

class DeckRecord {
public:
    DeckRecord() = default;
    explicit DeckRecord(const DeckData& data);
    DeckData ToData() const;
    std::string name;
    std::int32_t deckId = 0;
    std::vector<std::string> ids;

    // Appends the role id unless the deck holds it already (ids compare exactly).
    bool AddRole(const std::string& roleId);
    // Removes the last entry equal to the role id; false when there is none.
    bool RemoveRole(const std::string& roleId);

    bool operator==(const DeckRecord&) const = default;
};

}  // namespace quillfen
