// TextVerticalSizeFitter: sits beside a text and, when marked dirty, sets the
// height of the text's rectangle to the text's preferred height on a later
// frame (never in its first frame, when the layout is not settled yet), then
// runs onResize. It starts dirty, so the template's own text is fitted too.
// Several marks before that frame give one resize. Used by tips whose text
// changes. Owned by its node.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace quillfen {

class TextVerticalSizeFitter : public engine::Component {
public:
    static constexpr std::string_view ClassName = "TextVerticalSizeFitter";

    std::string_view TypeName() const override { return ClassName; }
    void Start() override { dirty_ = true; }
    void Update(float deltaSeconds) override;

    void SetDirty() { dirty_ = true; }
    // Sets the rectangle's height to the text's preferred height (the width kept), then runs onResize.
    void Resize();
    // Test seam: the fitter tests check a change waits for the next layout.
    bool IsDirty() const { return dirty_; }

    std::function<void()> onResize;

private:
    bool dirty_ = false;
    bool pastFirstFrame_ = false;
};

}  // namespace quillfen
