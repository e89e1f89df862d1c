// ProgressBar: a value against a maximum as a horizontal bar (the fill's width
// is the fraction of the reference rectangle's) and a text "value/max" of the
// two numbers truncated to integers. It redraws only when Max or Value is set.
// The deck editor's role items show the role cards owned against the cards
// the next level needs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quillfen {

class ProgressBar : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ProgressBar";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    // Copies of a bar (list cells made from a template) point at their own fill and text.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    float Max() const { return max_; }
    // A maximum of 0 or below (or not a number) is refused and the last positive one kept,
    // so the bar never divides by zero. Does not re-clamp the value.
    void SetMax(float max);
    float Value() const { return value_; }
    // Stored clamped to 0 .. the present maximum.
    void SetValue(float value);

    engine::ComponentRef<engine::RectTransform> fillRect;
    engine::ComponentRef<engine::RectTransform> bar;
    engine::ComponentRef<engine::Text> valueTxt;

private:
    void Refresh();

    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace quillfen
