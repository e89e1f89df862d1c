#include "ui/widgets/CommonPlayerLevelBar.h"

#include <string>

#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"

namespace quillfen {

void CommonPlayerLevelBar::BindReferences(engine::PrefabReferences& r) {
    r.Bind("levelTxt", levelTxt);
    r.Bind("expTxt", expTxt);
    r.Bind("expSlider", expSlider);
}

void CommonPlayerLevelBar::Awake() {
    listeners_.Add(PlayerDataSystem::ExpChangedEvent, this, &CommonPlayerLevelBar::OnChanged);
    listeners_.Add(PlayerDataSystem::DataRestoredEvent, this, &CommonPlayerLevelBar::OnChanged);
    Refresh();
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
CommonPlayerLevelBar::~CommonPlayerLevelBar() {
    CommonPlayerLevelBar::OnDestroy();
}

void CommonPlayerLevelBar::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
    listeners_.Clear();
}

void CommonPlayerLevelBar::OnChanged() {
    Refresh();
}

void CommonPlayerLevelBar::Refresh() {
    const PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
    if (!currency) return;
    const std::int32_t progress = currency->GetLevelExpProgress();
    const std::int32_t span = currency->GetLevelExpSpan();
    if (engine::Text* t = levelTxt.Get()) t->SetText("Lv." + std::to_string(currency->GetLevel()));
    // A level the table lacks needs nothing: the bar shows it full rather than dividing by zero.
    if (engine::Slider* s = expSlider.Get()) {
        // The template's bar fills its child "Fill".
        if (engine::Node* bar = s->NodePtr(); bar && !s->FillRect()) {
            for (const auto& child : bar->Children())
                if (child->Name() == "Fill") s->SetFillRect(engine::RectTransform::Of(child.get()));
        }
        s->SetValue(span > 0 ? static_cast<float>(progress) / static_cast<float>(span) : 1.0f);
    }
    if (engine::Text* t = expTxt.Get()) t->SetText(std::to_string(progress) + "/" + std::to_string(span));
}

}  // namespace quillfen
