// The edge as graphs and searches see it: two node indices and a cost.
// GraphEdge is the one implementation; the board and explore-map edges derive from it.
#pragma once

namespace quillfen {

class IGraphEdge {
public:
    virtual ~IGraphEdge() = default;
    virtual int GetFrom() const = 0;
    virtual void SetFrom(int from) = 0;
    virtual int GetTo() const = 0;
    virtual void SetTo(int to) = 0;
    virtual float GetCost() const = 0;
    virtual void SetCost(float cost) = 0;
};

}  // namespace quillfen
