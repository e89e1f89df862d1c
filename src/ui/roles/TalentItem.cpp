/*
 * Shows one talent's icon, level and lock state and keeps them current through two events. Setup
 * takes the record, finds its config row, draws the item and starts listening; after that, level
 * changes redraw the level and row changes move the lock. A click informs the callback, opens the
 * upgrade popup and takes away the new mark. Listening ends in OnDestroy or, at the latest, in the
 * destructor.
 */
#include "ui/roles/TalentItem.h"

#include <string>

#include "assets/AtlasCache.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Button.h"
#include "meta/player/TalentRecord.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/TalentSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/TalentUpgradeUI.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void TalentItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("levelTxt", levelTxt);
    r.Bind("levelFill", levelFill);
    r.Bind("iconImg", iconImg);
    r.Bind("lockObj", lockObj);
    r.Bind("newMark", newMark);
    r.Bind("levelProgressBottom", levelProgressBottom);
    r.Bind("lvMax", lvMax);
}

std::shared_ptr<engine::Component> TalentItem::Clone() const {
    // Only part references are copied. Buttons and listeners are tied to the source's this, so a
    // copy gets its own when its Setup runs.
    auto copy = std::make_shared<TalentItem>();
    copy->levelTxt = levelTxt;
    copy->levelFill = levelFill;
    copy->iconImg = iconImg;
    copy->lockObj = lockObj;
    copy->newMark = newMark;
    copy->levelProgressBottom = levelProgressBottom;
    copy->lvMax = lvMax;
    return copy;
}

void TalentItem::OnCloned(const engine::CloneMap& map) {
    levelTxt = views::Remap(levelTxt, map);
    levelFill = views::Remap(levelFill, map);
    iconImg = views::Remap(iconImg, map);
    lockObj = views::Remap(lockObj, map);
    newMark = views::Remap(newMark, map);
    levelProgressBottom = views::Remap(levelProgressBottom, map);
    lvMax = views::Remap(lvMax, map);
}

void TalentItem::Setup(std::shared_ptr<TalentRecord> talent) {
    // Cleared first, so a second Setup does not leave two click handlers on the button.
    buttons_.Clear();
    buttons_.Click(GetNode().GetComponent<engine::Button>(), [this] { OnClick(); });
    record_ = std::move(talent);
    cfg_ = record_ ? ConfigTables::Get<TalentCfg>(record_->id) : nullptr;
    if (!cfg_) {
        engine::Log::Warning("ui", "TalentItem: no talent row for " + (record_ ? record_->id : std::string("(none)")));
        return;
    }
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(cfg_->icon);
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    ShowLevel(record_->level);
    const TalentSystem* talents = LobbySystems::Get<TalentSystem>();
    // A talent of tier 3 is unlocked once three rows are. Without a talent system the item shows
    // as locked.
    SetUnlocked(talents && talents->GetUnlockedRowCount() >= cfg_->tier);
    // Added once, even if Setup runs again. The handlers read record_ and cfg_ when an event
    // arrives, so they follow the latest record.
    if (listeners_.Empty()) {
        listeners_.Add(TalentSystem::TalentChangedEvent, this, &TalentItem::OnTalentLevelChanged);
        listeners_.Add(TalentSystem::RowsChangedEvent, this, &TalentItem::OnTierChanged);
    }
}

// The lock node's own active flag is the only store of this state; an item without a lock node
// counts as unlocked.
bool TalentItem::IsLocked() const {
    const engine::Node* lock = lockObj.Get();
    return lock && lock->ActiveSelf();
}

void TalentItem::ShowLevel(int level) {
    if (!cfg_) return;
    const bool full = level >= cfg_->maxLevel;
    if (engine::Text* text = levelTxt.Get()) {
        text->SetText(std::to_string(level) + "/" + std::to_string(cfg_->maxLevel));
        text->SetColor(full ? MaxLevelColor : engine::Color{1, 1, 1, 1});
    }
    if (engine::Image* fill = levelFill.Get()) {
        // Level 3 of 5 fills 0.6; without the casts the integer division would give 0 for every
        // level below the maximum. A maximum of 0 is kept away from the division.
        fill->SetFillAmount(cfg_->maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(cfg_->maxLevel) : 0.0f);
    }
    if (engine::Node* badge = lvMax.Get()) badge->SetActive(full);
}

// Also hides the new mark, so a caller that wants the mark must call ShowNewMark afterwards.
void TalentItem::SetUnlocked(bool unlocked) {
    if (engine::Node* lock = lockObj.Get()) lock->SetActive(!unlocked);
    if (engine::Node* bottom = levelProgressBottom.Get()) bottom->SetActive(unlocked);
    if (engine::Node* mark = newMark.Get()) mark->SetActive(false);
}

// The mark and the level text take turns: showing one hides the other.
void TalentItem::ShowNewMark(bool show) {
    if (engine::Text* text = levelTxt.Get()) text->GetNode().SetActive(!show);
    if (engine::Node* mark = newMark.Get()) mark->SetActive(show);
}

void TalentItem::OnTalentLevelChanged(const std::string& id, std::int32_t level) {
    // The event reports changes of other talents too, so the id decides whether this item redraws.
    if (!record_ || id != record_->id) return;
    ShowLevel(level);
}

void TalentItem::OnTierChanged(std::int32_t now, std::int32_t before) {
    if (!cfg_) return;
    if (now >= cfg_->tier) {
        // Only crossing the tier counts. For tier 3, going from 2 rows to 3 unlocks and marks the
        // item, 3 to 4 changes nothing, and 3 to 2 locks it again.
        if (before < cfg_->tier) {
            SetUnlocked(true);
            ShowNewMark(true);
        }
    } else if (before >= cfg_->tier) {
        SetUnlocked(false);
    }
}

void TalentItem::OnClick() {
    // A copy: the callback may replace itself.
    if (const auto callback = ClickEvent) callback(*this);
    if (record_ && cfg_) {
        if (auto* popup = UIManager::Open<TalentUpgradeUI>()) popup->Setup(*record_);
    }
    ShowNewMark(false);
}

void TalentItem::StopListening() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
TalentItem::~TalentItem() {
    // The listeners were added with this item's address, so they must go before its memory does.
    // If OnDestroy has already run, StopListening finds the list empty and returns.
    TalentItem::OnDestroy();
}

void TalentItem::OnDestroy() {
    StopListening();
}

}  // namespace quillfen
