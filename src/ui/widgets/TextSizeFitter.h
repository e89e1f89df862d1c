// TextSizeFitter: keeps its rectangle and steps the text's font size one
// point at a time so the text fits the rectangle's height: down to minSize
// when it is too tall (a text exactly as tall counts as too tall), up to
// maxSize while there is room. It fits when it starts and again whenever the
// rectangle's size changes (not when only the content does). Sits on the
// text's own node.
#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quillfen {

class TextSizeFitter : public engine::Component {
public:
    static constexpr std::string_view ClassName = "TextSizeFitter";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;
    void Start() override;
    void Update(float deltaSeconds) override;

    int maxSize = 40;
    int minSize = 10;

private:
    void Fit();

    engine::ComponentRef<engine::Text> text_;
    engine::ComponentRef<engine::RectTransform> rect_;
    int currentSize_ = 0;
    engine::Vector2 lastSize_{};
    bool started_ = false;
};

}  // namespace quillfen
