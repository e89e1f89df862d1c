// ConfigRowBlock: the rows of one loaded table, all in one allocation sized
// before the first row is parsed. ConfigTables makes one per load through the
// row type's ConfigTableKind, appends a row per line and keeps the block for
// as long as the table lives. A row never moves once appended: the id index
// and every reader hold its address (and views of its id).
#pragma once

#include <cstddef>

#include "core/ConfigRow.h"

namespace quillfen {

class ConfigRowBlock {
public:
    virtual ~ConfigRowBlock() = default;
    ConfigRowBlock(const ConfigRowBlock&) = delete;
    ConfigRowBlock& operator=(const ConfigRowBlock&) = delete;

    // A new empty row at the end, or null when the block is full (it was sized
    // for a number of lines, and a row is never moved to make room).
    virtual ConfigRow* Append() = 0;
    virtual std::size_t Size() const = 0;

protected:
    ConfigRowBlock() = default;
};

}  // namespace quillfen
