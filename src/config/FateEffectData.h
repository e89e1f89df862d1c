// FateEffectData: one step of a fate, a record of 3 cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/FateEffectType.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class FateEffectData : public ConfigSubRecord {
public:
    static constexpr int Width = 3;

    FateEffectType effectType{};     // first + 0 (strict)
    std::int32_t requiredCount = 0;  // first + 1: different roles of the fate needed
    std::string param;               // first + 2

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
