// A component that sets rectangle sizes in the layout pass: layout groups set
// their children, a content size fitter sets its own node. Called top-down,
// all widths first and then all heights (texts wrap at the width just set).
#pragma once

namespace quillfen::engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers that size their own node run before those that size children.
    virtual bool ControlsSelf() const { return false; }
};

}  // namespace quillfen::engine
