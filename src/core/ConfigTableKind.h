// ConfigTableKind: what the table store and tools need to know of one row
// type: its name (the class name and table file name), whether it is keyed by
// id, its columns (ConfigColumns), and how to make rows: one alone, or a block
// for a whole table. Built from a row
// type with Of<T>(); the closed row registry (ConfigRowRegistry) keeps one per
// row type.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "core/ConfigColumns.h"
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
    // The row's columns in line order (empty for a row type that declares none).
    std::span<const ConfigColumn> columns = {};
    int leastCells = 0;  // the cells every line must have

    template <class T>
    static ConfigTableKind Of() {
        ConfigTableKind kind{std::string(T::Name), T::HasKey,
                             []() -> std::unique_ptr<ConfigRow> { return std::make_unique<T>(); },
                             [](std::size_t capacity) -> std::unique_ptr<ConfigRowBlock> {
                                 return std::make_unique<ConfigRowBlockOf<T>>(capacity);
                             }};
        if constexpr (requires { T::Columns.All(); }) {
            kind.columns = T::Columns.All();
            kind.leastCells = T::Columns.leastCells;
        }
        return kind;
    }
};

}  // namespace quillfen
