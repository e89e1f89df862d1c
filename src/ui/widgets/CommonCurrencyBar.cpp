/*
 * Shows the gem count read from the currency system and opens three screens by name. Awake wires
 * the buttons and writes the first count; Start subscribes to the events and hides the guide
 * pop-up. From then on gem events rewrite the count, the guide's closing event shows the pop-up,
 * and Update watches for the press that hides it.
 */
#include "ui/widgets/CommonCurrencyBar.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void CommonCurrencyBar::BindReferences(engine::PrefabReferences& r) {
    r.Bind("gemCountTxt", gemCountTxt);
    r.Bind("settingBtn", settingBtn);
    r.Bind("cloudBtn", cloudBtn);
    r.Bind("gameGuidBtn", gameGuidBtn);
    r.Bind("guidPop", guidPop);
}

void CommonCurrencyBar::Awake() {
    buttons_.Click(settingBtn.Get(), [this] { OnClickSetting(); });
    buttons_.Click(cloudBtn.Get(), [] { UIManager::Current().Open("CloudSaveUI"); });
    buttons_.Click(gameGuidBtn.Get(), [] { UIManager::Current().Open("GameGuideUI"); });
    ShowGems();
}

void CommonCurrencyBar::Start() {
    listeners_.Add(PlayerDataSystem::GemsChangedEvent, this, &CommonCurrencyBar::RefreshGems);
    listeners_.Add(PlayerDataSystem::DataRestoredEvent, this, &CommonCurrencyBar::RefreshGems);
    listeners_.Add(GuideClosedEvent, this, &CommonCurrencyBar::ShowGuidePop);
    if (engine::RectTransform* pop = guidPop.Get()) pop->GetNode().SetActive(false);
}

// Polls the mouse each frame instead of taking pointer events, so a press outside the pop-up
// counts too.
void CommonCurrencyBar::Update(float /*deltaSeconds*/) {
    engine::RectTransform* pop = guidPop.Get();
    // Any press hides the pop-up; the press still reaches what lies under it.
    if (pop && pop->GetNode().ActiveSelf() && engine::Input::GetMouseButtonDown(0)) pop->GetNode().SetActive(false);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
CommonCurrencyBar::~CommonCurrencyBar() {
    CommonCurrencyBar::OnDestroy();
}

void CommonCurrencyBar::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
    listeners_.Clear();
}

void CommonCurrencyBar::OnClickSetting() {
    UIManager::Current().Open("SettingUI");
}

void CommonCurrencyBar::RefreshGems() {
    ShowGems();
}

// Reads the total afresh instead of an event value; with no currency system the text keeps what it
// showed.
void CommonCurrencyBar::ShowGems() {
    engine::Text* text = gemCountTxt.Get();
    const PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
    if (text && currency) text->SetText(std::to_string(currency->GetGems()));
}

void CommonCurrencyBar::ShowGuidePop() {
    engine::RectTransform* pop = guidPop.Get();
    if (!pop) return;
    engine::Node& node = pop->GetNode();
    node.SetActive(true);
    // Starts from nothing, so the tween visibly grows the pop-up to full size in 0.1 seconds; a
    // repeated event starts it again from zero.
    node.SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(node, 1.0f, kPopSeconds);
}

}  // namespace quillfen
