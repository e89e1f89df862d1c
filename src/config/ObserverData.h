// ObserverData: settings of the observer buffs, a record of cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ObserverSource.h"
#include "config/ObserverType.h"
#include "config/TargetType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class ObserverData : public ConfigSubRecord {
public:
    static constexpr auto Columns = ConfigColumns::Of(
        cell::StrictInt("observerType"), cell::StrictInt("observerSource"), cell::StrictInt("targetType"),
        cell::Text("triggerSound"), cell::FloatList("floatParams"), cell::TextList("stringParams"));
    static constexpr int Width = Columns.size;

    ObserverType observerType{};      // first + 0 (strict)
    ObserverSource observerSource{};  // first + 1 (strict)
    TargetType targetType{};          // first + 2 (strict)
    std::string triggerSound;         // empty or white space = no sound
    std::vector<float> floatParams;
    std::vector<std::string> stringParams;

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
