// ExploreEventTypes: the kind of event an explore map node takes. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the ExploreMapEventPool layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ExploreEventTypes : std::int32_t {
    Fight = 0,
    Trader = 1,
    Dialog = 2,
};

}  // namespace quillfen
