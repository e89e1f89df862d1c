// The pointer handler of a board cell of either side. A drag starts only while
// the round is being prepared and never from an enemy cell; a drag that outlives
// the preparing phase is dropped at its next drag event; taps reach the cell only
// while preparing. Lives on every board cell of the battle scene.
#pragma once

#include "battle/board/BaseGridHandler.h"
#include "engine/prefab/PrefabBindable.h"

namespace quillfen {

class ModelGridHandler : public BaseGridHandler, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ModelGridHandler";
    std::string_view TypeName() const override { return ClassName; }
    // Scene data names the markers "Nodes0" (hover) and "Nodes1" (placement).
    void BindReferences(engine::PrefabReferences& references) override;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    bool OnEnemyCell() const;
};

}  // namespace quillfen
