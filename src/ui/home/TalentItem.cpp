/*
 * Keeps one cell in step with a talent through two routes. Setup fills it from the passed record,
 * its config row and the talent system, then subscribes to the event centre; after that, row and
 * level events drive the same display helpers. The row pointer doubles as the sign that the cell
 * is usable, so the helpers that need it return early while it is null. OnDestroy takes back the
 * subscriptions Setup made.
 */
#include "ui/home/TalentItem.h"

#include <any>
#include <string>

#include "assets/AtlasCache.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/TalentSystem.h"
#include "ui/home/HomeServices.h"

namespace quillfen {
namespace {

// After a copy, a reference still points into the template. This looks up the target's node in the
// clone map and takes the same component type from the copied node; a target outside the copied
// tree has no entry and stays as it was.
template <class T>
void Follow(engine::ComponentRef<T>& ref, const engine::CloneMap& map) {
    if (T* target = ref.Get()) {
        if (auto it = map.find(target->NodePtr()); it != map.end()) ref = it->second->template GetComponent<T>();
    }
}

template <class T>
void Show(const engine::ComponentRef<T>& ref, bool shown) {
    if (T* c = ref.Get()) c->GetNode().SetActive(shown);
}

// The pointer form of any_cast yields null on a type mismatch, so a missing argument and one of
// another type look alike to callers. The type must match exactly: an int64 argument is not read
// as int32.
template <class T>
const T* Arg(const EventArgs& args, std::size_t i) {
    return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

}  // namespace

void TalentItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("button", button);
    r.Bind("levelText", levelText);
    r.Bind("newText", newText);
    r.Bind("levelProgress", levelProgress);
    r.Bind("levelProgressBottom", levelProgressBottom);
    r.Bind("icon", icon);
    r.Bind("lvMax", lvMax);
    r.Bind("lockImg", lockImg);
}

// Copies only the component references, which OnCloned then redirects. The record, row, ClickEvent
// and listening flag start fresh, so each copy needs its own Setup and makes its own
// subscriptions.
std::shared_ptr<engine::Component> TalentItem::Clone() const {
    auto copy = std::make_shared<TalentItem>();
    copy->button = button;
    copy->levelText = levelText;
    copy->newText = newText;
    copy->levelProgress = levelProgress;
    copy->levelProgressBottom = levelProgressBottom;
    copy->icon = icon;
    copy->lvMax = lvMax;
    copy->lockImg = lockImg;
    return copy;
}

void TalentItem::OnCloned(const engine::CloneMap& map) {
    Follow(button, map);
    Follow(levelText, map);
    Follow(newText, map);
    Follow(levelProgress, map);
    Follow(levelProgressBottom, map);
    Follow(icon, map);
    Follow(lvMax, map);
    Follow(lockImg, map);
}

void TalentItem::Setup(const TalentRecord& talent) {
    talent_ = talent;
    row_ = ConfigTables::Get<TalentCfg>(talent.id);
    if (!row_) {
        engine::Log::Error(HomeServices::kChannel, "talent " + talent.id + " has no TalentCfg row");
        return;
    }
    if (engine::Button* b = button.Get()) b->OnClick().AddListener([this] { OnClick(); });
    ShowLevel(talent.level);
    if (engine::Image* i = icon.Get()) {
        // The atlas is asked first, so a path it cannot resolve gives an empty sprite reference
        // instead of one to a missing image.
        i->SetSprite(AtlasCache::GetSprite(row_->icon) ? engine::SpriteRef::FromPath(row_->icon) : engine::SpriteRef{});
    }
    const auto* talents = LobbySystems::Get<TalentSystem>();
    // Without a talent system the cell shows as locked. With tier 3, an unlocked row count of 3 or
    // more opens it.
    SetUnlocked(talents && talents->GetUnlockedRowCount() >= row_->tier);
    // The flag keeps a repeated Setup from subscribing twice, and tells OnDestroy whether there is
    // anything to remove.
    if (!listening_) {
        EventCenter& events = EventCenter::Instance();
        events.AddListener(TalentSystem::RowsChangedEvent, EventCallback(this, &TalentItem::OnTierChanged));
        events.AddListener(TalentSystem::TalentChangedEvent, EventCallback(this, &TalentItem::OnTalentLevelChanged));
        listening_ = true;
    }
}

void TalentItem::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    EventCenter& events = EventCenter::Instance();
    events.RemoveListener(TalentSystem::RowsChangedEvent, EventCallback(this, &TalentItem::OnTierChanged));
    events.RemoveListener(TalentSystem::TalentChangedEvent, EventCallback(this, &TalentItem::OnTalentLevelChanged));
}

// Level 3 of 5 shows "3/5" in white with the fill at 0.6; level 5 of 5 fills it, switches to the
// maximum colour and shows lvMax.
void TalentItem::ShowLevel(int level) {
    if (!row_) return;
    const int maxLevel = row_->maxLevel;
    const bool atMax = level >= maxLevel;
    if (engine::Text* t = levelText.Get()) {
        t->SetText(std::to_string(level) + "/" + std::to_string(maxLevel));
        t->SetColor(atMax ? kMaxLevelColor : engine::Color{1, 1, 1, 1});
    }
    // A maximum below 1 is a table error: the fill shows full rather than dividing by nothing.
    if (engine::Image* fill = levelProgress.Get()) {
        fill->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1.0f);
    }
    Show(lvMax, atMax);
}

// Also clears the new mark, so a caller that wants the mark must call ShowNewMark afterwards.
void TalentItem::SetUnlocked(bool unlocked) {
    Show(lockImg, !unlocked);
    Show(levelProgressBottom, unlocked);
    Show(newText, false);
}

void TalentItem::ShowNewMark(bool show) {
    Show(levelText, !show);
    Show(newText, show);
}

// Acts only when the count crosses this cell's tier. With tier 3, going from 2 to 3 unlocks and
// marks the cell, 3 to 4 changes nothing, and 3 to 2 locks it again.
void TalentItem::OnTierChanged(const EventArgs& args) {
    const auto* now = Arg<std::int32_t>(args, 0);
    const auto* before = Arg<std::int32_t>(args, 1);
    if (!row_ || !now || !before) return;
    const int required = row_->tier;
    if (*now >= required && *before < required) {
        SetUnlocked(true);
        ShowNewMark(true);
    } else if (*now < required && *before >= required) {
        SetUnlocked(false);
    }
}

void TalentItem::OnTalentLevelChanged(const EventArgs& args) {
    const auto* id = Arg<std::string>(args, 0);
    const auto* level = Arg<std::int32_t>(args, 1);
    // The event reaches every subscribed cell, so those showing another talent drop out here.
    if (!row_ || !id || !level || *id != row_->id) return;
    // The stored record is updated too, because OnClick passes it to the upgrade screen.
    talent_.level = *level;
    ShowLevel(*level);
}

void TalentItem::OnClick() {
    if (ClickEvent) ClickEvent(*this);
    HomeServices::OpenTalentUpgrade(talent_);
    ShowNewMark(false);
}

}  // namespace quillfen
