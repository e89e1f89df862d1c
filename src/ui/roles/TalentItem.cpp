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
namespace {

template <class T>
const T* ArgAt(const EventArgs& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

}  // namespace

void TalentItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("levelTxt", levelTxt);
    r.Bind("levelFill", levelFill);
    r.Bind("iconImg", iconImg);
    r.Bind("lockObj", lockObj);
    r.Bind("newMark", newMark);
}

std::shared_ptr<engine::Component> TalentItem::Clone() const {
    auto copy = std::make_shared<TalentItem>();
    copy->levelTxt = levelTxt;
    copy->levelFill = levelFill;
    copy->iconImg = iconImg;
    copy->lockObj = lockObj;
    copy->newMark = newMark;
    return copy;
}

void TalentItem::OnCloned(const engine::CloneMap& map) {
    levelTxt = views::Remap(levelTxt, map);
    levelFill = views::Remap(levelFill, map);
    iconImg = views::Remap(iconImg, map);
    lockObj = views::Remap(lockObj, map);
    newMark = views::Remap(newMark, map);
}

void TalentItem::Setup(std::shared_ptr<TalentRecord> talent) {
    if (!buttonBound_) {
        if (engine::Button* button = GetNode().GetComponent<engine::Button>()) {
            button->OnClick().AddListener([this] { OnClick(); });
            buttonBound_ = true;
        }
    }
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
    ShowLocked(!talents || talents->GetUnlockedRowCount() < cfg_->tier);
    if (!listening_) {
        EventCenter::Instance().AddListener(TalentSystem::TalentChangedEvent,
                                            EventCallback(this, &TalentItem::OnTalentLevelChanged));
        EventCenter::Instance().AddListener(TalentSystem::RowsChangedEvent,
                                            EventCallback(this, &TalentItem::OnUnlockedTiersChanged));
        listening_ = true;
    }
}

bool TalentItem::IsLocked() const {
    const engine::Node* lock = lockObj.Get();
    return lock && lock->ActiveSelf();
}

void TalentItem::ShowLevel(int level) {
    if (!cfg_) return;
    if (engine::Text* text = levelTxt.Get())
        text->SetText(std::to_string(level) + "/" + std::to_string(cfg_->maxLevel));
    if (engine::Image* fill = levelFill.Get()) {
        fill->SetFillAmount(cfg_->maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(cfg_->maxLevel) : 0.0f);
    }
}

void TalentItem::ShowLocked(bool locked) {
    if (engine::Node* lock = lockObj.Get()) lock->SetActive(locked);
}

void TalentItem::OnTalentLevelChanged(const EventArgs& args) {
    const std::string* id = ArgAt<std::string>(args, 0);
    const std::int32_t* level = ArgAt<std::int32_t>(args, 1);
    if (!id || !level || !record_ || *id != record_->id) return;
    ShowLevel(*level);
}

void TalentItem::OnUnlockedTiersChanged(const EventArgs& args) {
    const std::int32_t* now = ArgAt<std::int32_t>(args, 0);
    const std::int32_t* before = ArgAt<std::int32_t>(args, 1);
    if (!now || !before || !cfg_) return;
    if (*now >= cfg_->tier) {
        if (*before < cfg_->tier) {
            ShowLocked(false);
            if (engine::Node* mark = newMark.Get()) mark->SetActive(true);
        }
    } else {
        ShowLocked(true);
        if (engine::Node* mark = newMark.Get()) mark->SetActive(false);
    }
}

void TalentItem::OnClick() {
    // A copy: the callback may replace itself.
    if (const auto callback = ClickEvent) callback(*this);
    if (record_ && cfg_) {
        if (auto* popup = UIManager::Open<TalentUpgradeUI>()) popup->Setup(*record_);
    }
    if (engine::Node* mark = newMark.Get()) mark->SetActive(false);
}

void TalentItem::StopListening() {
    if (!listening_) return;
    EventCenter::Instance().RemoveListener(TalentSystem::TalentChangedEvent,
                                           EventCallback(this, &TalentItem::OnTalentLevelChanged));
    EventCenter::Instance().RemoveListener(TalentSystem::RowsChangedEvent,
                                           EventCallback(this, &TalentItem::OnUnlockedTiersChanged));
    listening_ = false;
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
TalentItem::~TalentItem() {
    TalentItem::OnDestroy();
}

void TalentItem::OnDestroy() {
    StopListening();
}

}  // namespace quillfen
