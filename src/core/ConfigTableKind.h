// ConfigTableKind: what the table store needs to know of one row type: its
// name (the class name and table file name), whether it is keyed by id, and
// how to make rows: one alone, or a block for a whole table. Built from a row
// type with Of<T>(); the closed row registry (ConfigRowRegistry) keeps one per
// row type.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/ConfigRow.h"
#include "core/ConfigRowBlock.h"
#include "core/ConfigRowBlockOf.h"

namespace quillfen {

struct ConfigTableKind {
    std::string name;
    bool hasKey = false;
    // One empty row on its own (tools and tests parse single lines with it).
    std::unique_ptr<ConfigRow> (*make)() = nullptr;
    // An empty block with room for `capacity` rows, for a table load.
    std::unique_ptr<ConfigRowBlock> (*makeRows)(std::size_t capacity) = nullptr;

    template <class T>
    static ConfigTableKind Of() {
        return ConfigTableKind{std::string(T::Name), T::HasKey,
                               []() -> std::unique_ptr<ConfigRow> { return std::make_unique<T>(); },
                               [](std::size_t capacity) -> std::unique_ptr<ConfigRowBlock> {
                                   return std::make_unique<ConfigRowBlockOf<T>>(capacity);
                               }};
    }
};

}  // namespace quillfen
