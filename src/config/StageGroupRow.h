// StageGroupRow: the layout the explore map's group tables share (the dialog
// groups and the trader groups): an id, the group's type and the least map
// depth at which the group may be drawn. Each table is its own row class over
// it, with its own table name.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

template <class Row>
class StageGroupRow : public ConfigRow {
public:
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::Int("type"), cell::Int("minStage"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t type = 0;
    std::int32_t minStage = 0;  // least map depth; 0 or less allows every depth

    void Parse(std::string_view line) override {
        const ConfigCells<Row> cells(line);
        cells.template Read<"id">(id);
        cells.template Read<"type">(type);
        cells.template Read<"minStage">(minStage);
    }
};

}  // namespace quillfen
