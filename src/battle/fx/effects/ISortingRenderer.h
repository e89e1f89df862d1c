// A renderer with an integer sorting order, as effect points re-base it.
// Implemented by the renderer components of effect and screen objects.
#pragma once

namespace quillfen {

class ISortingRenderer {
public:
    virtual ~ISortingRenderer() = default;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
};

}  // namespace quillfen
