/*
 * Shows one talent in a popup and buys its next level. Setup copies the level and looks up the
 * config row, then fills the texts, the list of level lines and the progress; it keeps no
 * reference to the record. A click on upgrade only asks the talent system: the shown level changes
 * when TalentChangedEvent arrives, not in the click handler. A data restore takes the same path,
 * as it reads the level from the new profile and hands it to OnTalentLevelChanged. With no config
 * row, talentCfg_ is null and the later handlers do nothing or refuse.
 */
#include "ui/roles/TalentUpgradeUI.h"

#include <string>

#include "assets/AtlasCache.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/TalentRecord.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/TalentSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/ViewHelpers.h"
#include "ui/shop/ShopText.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

void TalentUpgradeUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("nameText", nameText);
    r.Bind("desc", desc);
    r.Bind("effectDescContent", effectDescContent);
    r.Bind("effectDescItem", effectDescItem);
    r.Bind("levelText", levelText);
    r.Bind("icon", icon);
    r.Bind("upgradeBtn", upgradeBtn);
    r.Bind("lvProgress", lvProgress);
}

void TalentUpgradeUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Click(upgradeBtn.Get(), [this] { OnClickUpgrade(); });
    listeners_.Add(TalentSystem::TalentChangedEvent, this, &TalentUpgradeUI::OnTalentLevelChanged);
    listeners_.Add(PlayerDataSystem::DataRestoredEvent, this, &TalentUpgradeUI::OnDataRestored);
}

void TalentUpgradeUI::OnClose() {
    UIBase::OnClose();
    StopListening();
}

// Also reached after OnClose, when the subscriptions are already empty and StopListening has
// nothing left to do.
void TalentUpgradeUI::OnDestroy() {
    StopListening();
}

void TalentUpgradeUI::StopListening() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

// May run again on an open popup for another talent. If the id has no config row it returns with
// talentCfg_ null, which makes OnClickUpgrade refuse and the event handlers ignore what arrives.
void TalentUpgradeUI::Setup(const TalentRecord& talent) {
    currentLevel_ = talent.level;
    talentCfg_ = ConfigTables::Get<TalentCfg>(talent.id);
    if (!talentCfg_) {
        engine::Log::Warning("ui", "TalentUpgradeUI: no talent row for " + talent.id);
        return;
    }
    if (engine::Text* t = nameText.Get()) t->SetText(Localization::GetText(talentCfg_->name));
    if (engine::Text* t = desc.Get()) t->SetText(Localization::GetText(talentCfg_->desc));
    engine::Node* content = effectDescContent.Get();
    engine::Text* lineTemplate = effectDescItem.Get();
    if (content && lineTemplate) {
        // Set up again while open: the lines and the list's place start afresh.
        while (content->ChildCount() > 0) content->Child(content->ChildCount() - 1)->DestroyImmediate();
        auto* contentRect = content->GetComponent<engine::RectTransform>();
        if (contentRect) {
            // The place is stored on the first run only, before the loop below shifts the list.
            // Reading it on a later run would take the shifted place for the home.
            if (!listHome_) listHome_ = contentRect->AnchoredPosition();
            contentRect->SetAnchoredPosition(*listHome_);
        }
        const std::string effect = Localization::GetText(talentCfg_->detail);
        const auto* grid = content->GetComponent<engine::GridLayoutGroup>();
        views::SettleTemplate(lineTemplate->GetNode());
        // Levels count from 1, so at level 0 no line is the current one: all stay dim and the list
        // keeps its home place.
        for (std::int32_t i = 1; i <= talentCfg_->maxLevel; ++i) {
            engine::Node* line = content->AddChild(lineTemplate->GetNode().Clone());
            line->SetLocalPosition({0, 0, 0});
            line->SetLocalScale({1, 1, 1});
            line->SetActive(true);
            // value + step x (level - 1): a product, then a sum, in single precision.
            const float step = talentCfg_->valuePerLevel * static_cast<float>(i - 1);
            // With a value of 5 and 2.5 per level, level 1 gives 5 and level 3 gives 5 + 2.5 x 2 =
            // 10.
            const float value = talentCfg_->value + step;
            auto* text = line->GetComponent<engine::Text>();
            if (!text) continue;
            text->SetText(views::FillFirst("Lv" + std::to_string(i) + " " + effect, UiFormat::Plain(value)));
            const bool current = i == currentLevel_;
            text->SetColor(current ? kCurrentColor : kDimColor);
            if (current && grid) {
                // The reached level's line stands where the first line stood.
                if (auto* rect = content->GetComponent<engine::RectTransform>()) {
                    // The shift grows by one cell height per level: with cells 40 high, level 1
                    // gives 0 and level 3 gives 80.
                    rect->SetAnchoredPosition({0, grid->CellSize().y * static_cast<float>(i - 1)});
                }
            }
        }
    }
    ShowLevel(currentLevel_);
    if (engine::Image* image = icon.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(talentCfg_->icon);
        image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
}

// Level 3 of 5 shows "3/5" and a fill of 0.6. A maximum of 0 gives an empty fill instead of a
// division by zero.
void TalentUpgradeUI::ShowLevel(std::int32_t level) {
    if (!talentCfg_) return;
    const std::int32_t maxLevel = talentCfg_->maxLevel;
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(level) + "/" + std::to_string(maxLevel));
    if (engine::Image* fill = lvProgress.Get()) {
        fill->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f);
    }
}

void TalentUpgradeUI::Refuse(std::string_view key) {
    UIManager::ShowTip(Localization::GetText(key));
    UIManager::PlaySound("UI_Refused");
}

// Checks run from the row to the maximum to the points, and the first that fails decides the tip.
// A talent of tier 3 with two rows unlocked therefore names the missing points even if the player
// has none to spend.
void TalentUpgradeUI::OnClickUpgrade() {
    TalentSystem* talents = LobbySystems::GetSystem<TalentSystem>();
    PlayerCurrencySystem* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
    if (!talentCfg_ || !talents || !currency) {
        engine::Log::Warning("ui", "TalentUpgradeUI: no talent shown or no lobby; the upgrade is refused");
        UIManager::PlaySound("UI_Refused");
        return;
    }
    if (talents->GetUnlockedRowCount() < talentCfg_->tier) {
        // The tip names the points that open the talent's row, not only that it is shut.
        UIManager::ShowTip(ShopText::Format(Localization::GetText("UI_Talent_LockPoints"),
                                            {std::to_string(talents->GetTierThreshold(talentCfg_->tier)),
                                             std::to_string(talents->GetSpentTalentPoints())}));
        UIManager::PlaySound("UI_Refused");
        return;
    }
    // Refuse returns void, so returning its call shows the tip and leaves in one statement.
    if (currentLevel_ >= talentCfg_->maxLevel) return Refuse("UI_MaxLevel_Alert");
    if (currency->GetTalentPoints() <= 0) return Refuse("UI_Talent_Point_Alert");
    // The system may still refuse (or repair the points); only a bought level sounds like a purchase.
    const bool bought = talents->Upgrade(talentCfg_->id);
    UIManager::PlaySound(bought ? "UI_Purchase" : "UI_Refused");
}

// The event comes for whichever talent changed, so other ids are dropped. Lines are recoloured in
// place and not rebuilt, and the list keeps the position Setup gave it.
void TalentUpgradeUI::OnTalentLevelChanged(const std::string& id, std::int32_t level) {
    if (!talentCfg_ || id != talentCfg_->id) return;
    currentLevel_ = level;
    ShowLevel(currentLevel_);
    if (engine::Node* content = effectDescContent.Get()) {
        std::int32_t number = 1;
        for (const auto& child : content->Children()) {
            if (auto* text = child->GetComponent<engine::Text>()) {
                text->SetColor(number == currentLevel_ ? kCurrentColor : kDimColor);
            }
            // Counts children without a text too, so that the number stays equal to the level the
            // line was made for.
            ++number;
        }
    }
}

void TalentUpgradeUI::OnDataRestored() {
    // The restored profile holds new records: show this talent's level from it.
    PlayerDataSystem* data = LobbySystems::Get<PlayerDataSystem>();
    if (!data || !talentCfg_) return;
    // Stays 0 when the restored profile has no record of this talent, so the popup then shows it
    // as not yet learned.
    std::int32_t level = 0;
    for (const auto& record : data->GetProfile().talentRecords) {
        if (record && record->id == talentCfg_->id) level = record->level;
    }
    // Called directly with the shown talent's own id, so the id check passes and the level, the
    // fill and the line colours are all updated.
    OnTalentLevelChanged(talentCfg_->id, level);
}

}  // namespace quillfen
