// FateEffectData: one step of a fate, a record of cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/FateEffectType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class FateEffectData : public ConfigSubRecord {
public:
    static constexpr auto Columns =
        ConfigColumns::Of(cell::StrictInt("effectType"), cell::Int("requiredCount"), cell::Text("param"));
    static constexpr int Width = Columns.size;

    FateEffectType effectType{};     // first + 0 (strict)
    std::int32_t requiredCount = 0;  // different roles of the fate needed
    std::string param;

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
