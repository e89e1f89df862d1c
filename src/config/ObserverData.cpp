#include "config/ObserverData.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ObserverData::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const auto at = [&](int offset) { return cells[static_cast<std::size_t>(first + offset)]; };
    observerType = static_cast<ObserverType>(ConfigParse::ParseStrictInt(at(0), first + 0));
    observerSource = static_cast<ObserverSource>(ConfigParse::ParseStrictInt(at(1), first + 1));
    targetType = static_cast<TargetType>(ConfigParse::ParseStrictInt(at(2), first + 2));
    triggerSound.assign(at(3));
    floatParams = ConfigParse::ParseFloatArray(at(4));
    stringParams = ConfigParse::ParseStringArray(at(5));
}

}  // namespace quillfen
