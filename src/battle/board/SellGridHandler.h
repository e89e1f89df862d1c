// The pointer handler of the sell area (on the battleground overlay). It adds
// nothing to the base: the sell cell never holds a role, so no drag starts from
// it; it is a drop target while the overlay shows it during a role drag.
#pragma once

#include "battle/board/BaseGridHandler.h"

namespace quillfen {

class SellGridHandler : public BaseGridHandler {
public:
    std::string_view TypeName() const override { return "SellGridHandler"; }
};

}  // namespace quillfen
