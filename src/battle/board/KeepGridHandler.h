// The pointer handler of one bench cell of the bench bar. It holds the cell's
// role card under its card root, moves itself to its place in the bench layout,
// and lets a benched role be dragged in every phase (outside the preparing phase
// only onto other bench cells). Lives on every bench cell of the bench bar; the
// bench bar registers it with the board.
#pragma once

#include "battle/board/BaseGridHandler.h"
#include "engine/math/Vector.h"
#include "engine/prefab/PrefabBindable.h"

namespace quillfen {

class KeepGridHandler : public BaseGridHandler, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "KeepGridHandler";
    std::string_view TypeName() const override { return ClassName; }
    // Scene data names the markers "Nodes0" (hover) and "Nodes1" (empty cell), and "cardRoot".
    void BindReferences(engine::PrefabReferences& references) override;

    // Where the bench card of this cell sits (scene data); the handler's own node when unset.
    engine::NodeHandle cardRoot;
    engine::Node* GetCardNode() override;

    // Stops this node's running tweens where they are, then tweens its local position
    // and local rotation (degrees, the shortest way) to the given values over `time`.
    void MoveAndRotate(engine::Vector3 localPosition, engine::Vector3 localEulerAngles, float time);

    void OnDisable() override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
};

}  // namespace quillfen
