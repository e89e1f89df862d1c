// What the board, its cells, the drag handlers and the battlefield graph ask of a
// role. The role entity implements it. Roles are shared-owned by the cells they
// stand on and by the battle world's lists; anything that waits (card flights)
// keeps a weak reference.
#pragma once

#include <optional>

#include "battle/pathing/IPathOwner.h"
#include "core/Camp.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

namespace engine {
class Node;
}
class GridCell;
class LogicTransformLerp;
class RoleCfg;
class RoleNavigator;

class IBoardRole : public IPathOwner {
public:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    // The role's table row (one row per star).
    virtual const RoleCfg& GetCfg() const = 0;
    virtual Camp GetCamp() const = 0;
    virtual void SetCamp(Camp camp) = 0;
    // The cell the role stands on; written only by GridCell.
    virtual GridCell* GetGridCell() const = 0;
    virtual void SetGridCell(GridCell* cell) = 0;
    // Made at the role's first spawn; null before.
    virtual RoleNavigator* GetNavigator() = 0;
    // The logic pose of the role's scene object in world space; none without one.
    virtual std::optional<Pose> TryGetLogicPose() const = 0;
    // The logic transform of the role's scene object; null without one.
    virtual LogicTransformLerp* GetLogicTransform() = 0;
    // The role's bench card, or null when it has none (a destroyed card counts as none).
    virtual engine::Node* GetCardObject() const = 0;
    // Replaces the card with a new one at the position (an interface point when
    // isUiPosition is set, else a world point) and announces it; returns the card.
    virtual engine::Node* CreateCard(engine::Vector3 position, bool isUiPosition) = 0;
    virtual void DestroyCard() = 0;
    // Drops the role's view (skills and buffs cleared); nothing without one.
    virtual void Despawn() = 0;
    // Runs the role's death callbacks (its life bar lets go on it).
    virtual void InvokeOnDeath() = 0;
};

}  // namespace quillfen
