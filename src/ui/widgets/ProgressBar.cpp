#include "ui/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {
namespace {

// Truncated toward zero, held inside the int range (no undefined conversion).
long long Truncated(float value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(static_cast<double>(value));
    return static_cast<long long>(std::clamp(t, -2147483648.0, 2147483647.0));
}

// The counterpart of a referenced component inside a copied subtree (a target outside it stays).
template <class T>
engine::ComponentRef<T> Retarget(const engine::ComponentRef<T>& ref, const engine::CloneMap& map) {
    T* source = ref.Get();
    if (!source) return {};
    const auto found = map.find(&source->GetNode());
    if (found == map.end()) return ref;
    const std::vector<T*> from = source->GetNode().template GetComponents<T>();
    const std::vector<T*> to = found->second->template GetComponents<T>();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i] == source) return engine::ComponentRef<T>(to[i]);
    }
    return {};
}

}  // namespace

std::shared_ptr<engine::Component> ProgressBar::Clone() const {
    auto copy = std::make_shared<ProgressBar>();
    copy->fillRect = fillRect;
    copy->bar = bar;
    copy->valueTxt = valueTxt;
    copy->max_ = max_;
    copy->value_ = value_;
    return copy;
}

void ProgressBar::OnCloned(const engine::CloneMap& map) {
    fillRect = Retarget(fillRect, map);
    bar = Retarget(bar, map);
    valueTxt = Retarget(valueTxt, map);
}

void ProgressBar::BindReferences(engine::PrefabReferences& r) {
    r.Bind("fillRect", fillRect);
    r.Bind("bar", bar);
    r.Bind("valueTxt", valueTxt);
}

void ProgressBar::SetMax(float max) {
    if (!(max > 0.0f)) {
        engine::Log::Warning("ui", "A progress bar's maximum must be above 0; it keeps " + std::to_string(max_));
        return;
    }
    max_ = max;
    Refresh();
}

void ProgressBar::SetValue(float value) {
    value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, max_);
    Refresh();
}

void ProgressBar::Refresh() {
    const float fraction = std::clamp(value_ / max_, 0.0f, 1.0f);
    engine::RectTransform* fill = bar.Get();
    const engine::RectTransform* reference = fillRect.Get();
    if (fill && reference) fill->SetSizeWithCurrentAnchors(0, fraction * reference->Width());
    if (engine::Text* text = valueTxt.Get()) {
        text->SetText(std::to_string(Truncated(value_)) + "/" + std::to_string(Truncated(max_)));
    }
}

}  // namespace quillfen
