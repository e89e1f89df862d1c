/*
 * Converts a deck between its saved form, where the name and ids may be absent, and memory, where
 * absent becomes empty, and edits its role list so that AddRole makes no duplicates.
 */
#include "meta/player/DeckRecord.h"

#include <iterator>

namespace quillfen {

DeckRecord::DeckRecord(const DeckData& data)
    : name(data.name.value_or("")), deckId(data.deckId), ids(data.ids.value_or(std::vector<std::string>{})) {}

DeckData DeckRecord::ToData() const {
    DeckData data;
    data.name = name;
    data.deckId = deckId;
    data.ids = ids;
    return data;
}

}  // namespace quillfen

namespace quillfen {

bool DeckRecord::AddRole(const std::string& roleId) {
    for (const std::string& id : ids) {
        if (id == roleId) return false;
    }
    ids.push_back(roleId);
    return true;
}

bool DeckRecord::RemoveRole(const std::string& roleId) {
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it == roleId) {
            // base() points one past the element a reverse iterator names, so stepping once more
            // first gives the element itself.
            ids.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

}  // namespace quillfen
