// Lookups by level or count in an integer table with a floor rule: the value
// of the key itself, else of the largest key between 0 and it, else 0. The
// endless mode reads its gold tables this way.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace quillfen {

class LevelTable {
public:
    static std::int32_t Lookup(std::int32_t key, const std::unordered_map<std::int32_t, std::int32_t>& table);
};

}  // namespace quillfen
