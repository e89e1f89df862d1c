// The least cells per line of every shipped table, as its row class declares
// them (ConfigColumns): what the row parsing tests hold the row classes to and
// the data file tests hold the files in data/Config to.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "config/ConfigRowTypes.h"
#include "core/ConfigRowRegistry.h"

namespace quillfen::test {

inline const std::map<std::string, std::size_t>& TableLeastCells() {
    static const std::map<std::string, std::size_t> least = [] {
        ConfigRowTypes::RegisterAll();
        std::map<std::string, std::size_t> byTable;
        for (std::string_view name : ConfigRowTypes::Names()) {
            byTable[std::string(name)] = static_cast<std::size_t>(ConfigRowRegistry::Find(name)->leastCells);
        }
        return byTable;
    }();
    return least;
}

}  // namespace quillfen::test
