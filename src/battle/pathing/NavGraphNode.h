// A graph node with a position: one per board cell at board-local (column, 0, row).
// Its extra info is the role that stands on or has claimed the cell, none when the
// cell is free; only the battlefield graph writes it. The node does not keep the
// role alive: a role that is gone reads as a free cell.
#pragma once

#include <memory>

#include "battle/pathing/GraphNode.h"
#include "battle/pathing/INavOccupant.h"
#include "engine/math/Vector.h"

namespace quillfen {

class NavGraphNode : public GraphNode {
public:
    explicit NavGraphNode(engine::Vector3 position) : GraphNode(InvalidIndex), position_(position) {}

    engine::Vector3 GetPosition() const { return position_; }

    // The occupant, or null when the cell is free (or its occupant no longer exists).
    std::shared_ptr<INavOccupant> GetExtraInfo() const { return extraInfo_.lock(); }
    // The occupant without taking a share of it (no reference count is touched), for
    // the searches that read every neighbour's occupant at each step and keep none.
    // Null when the cell is free or its occupant no longer exists.
    // A free cell is told by the kept pointer alone, without reading the occupant's count.
    const INavOccupant* PeekExtraInfo() const {
        return occupant_ == nullptr || extraInfo_.expired() ? nullptr : occupant_;
    }
    // Null frees the cell.
    void SetExtraInfo(const std::shared_ptr<INavOccupant>& occupant) {
        extraInfo_ = occupant;
        occupant_ = occupant.get();
    }

private:
    engine::Vector3 position_;
    std::weak_ptr<INavOccupant> extraInfo_;
    // extraInfo_'s target, read only while extraInfo_ has not expired.
    const INavOccupant* occupant_ = nullptr;
};

}  // namespace quillfen
