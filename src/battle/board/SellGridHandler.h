// The pointer handler of the sell area (on the battleground overlay). It adds
// nothing to the base: the sell cell never holds a role, so no drag starts from
// it; it is a drop target while the overlay shows it during a role drag.
#pragma once

#include "battle/board/BaseGridHandler.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

class SellGridHandler : public BaseGridHandler, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "SellGridHandler";
    std::string_view TypeName() const override { return ClassName; }
    // Scene data names the sell area's hover marker "Nodes0".
    void BindReferences(engine::PrefabReferences& references) override {
        Nodes.resize(1);
        references.Bind("Nodes0", Nodes[0]);
    }
};

}  // namespace quillfen
