#include "config/FateEffectData.h"

#include "core/ConfigParse.h"

namespace quillfen {

void FateEffectData::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const auto at = [&](int offset) { return cells[static_cast<std::size_t>(first + offset)]; };
    effectType = static_cast<FateEffectType>(ConfigParse::ParseStrictInt(at(0), first + 0));
    requiredCount = ConfigParse::ParseInt(at(1));
    param.assign(at(2));
}

}  // namespace quillfen
