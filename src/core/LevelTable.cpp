/*
 * Tries an exact match first, then scans every entry, since an unordered map has no nearest-key
 * search.
 */
#include "core/LevelTable.h"

namespace quillfen {

std::int32_t LevelTable::Lookup(std::int32_t key, const std::unordered_map<std::int32_t, std::int32_t>& table) {
    if (const auto it = table.find(key); it != table.end()) return it->second;
    // A negative key that misses stays at 0 and reads entry 0, if present.
    std::int32_t candidate = 0;
    for (const auto& [k, value] : table) {
        if (k >= candidate && k <= key) candidate = k;
    }
    const auto it = table.find(candidate);
    return it == table.end() ? 0 : it->second;
}

}  // namespace quillfen
