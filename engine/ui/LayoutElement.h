// Overrides the sizes a node reports to the layout (values below 0 leave the
// node's own), or takes the node out of its parent's layout altogether.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace quillfen::engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    std::string_view TypeName() const override { return "LayoutElement"; }
    ILayoutElement* AsLayoutElement() override { return this; }
    bool IgnoresLayout() const override { return ignoreLayout_; }
    std::shared_ptr<Component> Clone() const override;

    // Test seam: the layout tests take an element out of its group.
    // A change counts as a change of the node for its parent's readers (a layout group keeps its list of
    // the children taking part until the parent's count of changes moves).
    void SetIgnoreLayout(bool v);

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }
    // Test seam: the layout tests size elements in code.
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace quillfen::engine
