// Small helpers shared by the units screen and its deck editor parts: event
// arguments read by type, texts with numbered placeholders, sprites by path,
// one-listener button binding and showing or hiding a referenced node.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "assets/AtlasCache.h"
#include "core/EventCenter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::deckviews {

// The format with "{0}", "{1}" ... replaced by the values in order.
inline std::string Format(std::string format, std::initializer_list<std::string> values) {
    std::size_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    }
    return format;
}

inline void SetSprite(engine::Image& image, std::string_view path) {
    const AtlasSprite* sprite = AtlasCache::GetSprite(path);
    image.SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
}

template <class T>
void Show(const engine::ComponentRef<T>& ref, bool shown) {
    if (T* c = ref.Get()) c->GetNode().SetActive(shown);
}

inline void Show(const engine::NodeHandle& ref, bool shown) {
    if (engine::Node* node = ref.Get()) node->SetActive(shown);
}

// Makes a grid's content tall enough for `count` cells (its column count, or as
// many columns as its width holds), so its list scrolls over all of them.
inline void FitGridHeight(engine::RectTransform* content, std::size_t count) {
    const auto* grid = content ? content->GetNode().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    const float step = grid->CellSize().x + grid->Spacing().x;
    std::size_t columns = 1;
    if (grid->GetConstraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount) {
        columns = static_cast<std::size_t>(grid->ConstraintCount());
    } else if (step > 0.0f) {
        columns =
            std::max<std::size_t>(1, static_cast<std::size_t>((content->GetRect().width + grid->Spacing().x) / step));
    }
    const std::size_t rows = (count + columns - 1) / columns;
    const float height = static_cast<float>(rows) * (grid->CellSize().y + grid->Spacing().y);
    content->SetSizeDelta({content->SizeDelta().x, height});
}

}  // namespace quillfen::deckviews
