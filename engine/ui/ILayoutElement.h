// What a node tells the layout about its size: minimum, preferred and
// flexible size along each axis (a negative value says "no opinion"). Texts,
// layout groups and LayoutElement implement it; LayoutUtility combines the
// ones on a node by priority.
#pragma once

namespace quillfen::engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the sizes along that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
    // True for an element that asks the groups above it to leave its node out (LayoutElement's flag).
    virtual bool IgnoresLayout() const { return false; }
};

}  // namespace quillfen::engine
