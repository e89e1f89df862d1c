#include "config/ExploreMapEventPool.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ExploreMapEventPool::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const auto at = [&](int offset) { return cells[static_cast<std::size_t>(first + offset)]; };
    kind = static_cast<ExploreEventTypes>(ConfigParse::ParseStrictInt(at(0), first + 0));
    weight = ConfigParse::ParseInt(at(1));
    eventGroupIds = ConfigParse::ParseStringArray(at(2));
}

}  // namespace quillfen
