// Something that a graph numbers: the node index it sits at, -1 while no graph
// holds it. The sparse graphs read and write node indices only through this.
#pragma once

namespace quillfen {

class IIndexed {
public:
    virtual ~IIndexed() = default;
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int index) = 0;
};

}  // namespace quillfen
