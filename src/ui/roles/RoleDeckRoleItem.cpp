/*
 * Draws one role from its upgrade row, the player's collection and the deck being edited, then
 * keeps that picture current. Setup does the full drawing, binds the buttons and subscribes;
 * Refresh repeats it for the stored row. The event handlers change just the mask, the tappable
 * state and inDeck_, without a redraw. A tap on the mask goes to the deck system, and the cell
 * changes when the event comes back. Deck membership is matched by DeckId, while ownership and
 * levels are looked up by the upgrade row's own id.
 */
#include "ui/roles/RoleDeckRoleItem.h"

#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckViewHelpers.h"
#include "ui/roles/ViewHelpers.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

void RoleDeckRoleItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameImg", frameImg);
    r.Bind("iconImg", iconImg);
    r.Bind("dataGroup", dataGroup);
    r.Bind("iconBtn", iconBtn);
    r.Bind("levelTxt", levelTxt);
    r.Bind("cardBar", cardBar);
    r.Bind("barImg", barImg);
    r.Bind("upgradeBarImg", upgradeBarImg);
    r.Bind("upgradeImg", upgradeImg);
    r.Bind("maxBar", maxBar);
    r.Bind("maskBtn", maskBtn);
    r.Bind("costTxt", costTxt);
}

// The rows, onClickItem and the subscriptions are not copied: the subscriptions are registered for
// this object, and the copy makes its own in Setup.
std::shared_ptr<engine::Component> RoleDeckRoleItem::Clone() const {
    auto copy = std::make_shared<RoleDeckRoleItem>();
    copy->frameImg = frameImg;
    copy->iconImg = iconImg;
    copy->dataGroup = dataGroup;
    copy->iconBtn = iconBtn;
    copy->levelTxt = levelTxt;
    copy->cardBar = cardBar;
    copy->barImg = barImg;
    copy->upgradeBarImg = upgradeBarImg;
    copy->upgradeImg = upgradeImg;
    copy->maxBar = maxBar;
    copy->maskBtn = maskBtn;
    copy->costTxt = costTxt;
    return copy;
}

void RoleDeckRoleItem::OnCloned(const engine::CloneMap& map) {
    frameImg = views::Remap(frameImg, map);
    iconImg = views::Remap(iconImg, map);
    dataGroup = views::Remap(dataGroup, map);
    iconBtn = views::Remap(iconBtn, map);
    levelTxt = views::Remap(levelTxt, map);
    cardBar = views::Remap(cardBar, map);
    barImg = views::Remap(barImg, map);
    upgradeBarImg = views::Remap(upgradeBarImg, map);
    upgradeImg = views::Remap(upgradeImg, map);
    maxBar = views::Remap(maxBar, map);
    maskBtn = views::Remap(maskBtn, map);
    costTxt = views::Remap(costTxt, map);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
RoleDeckRoleItem::~RoleDeckRoleItem() {
    RoleDeckRoleItem::OnDestroy();
}

void RoleDeckRoleItem::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

// An upgrade row with id "archer" gives "archer_1". Without a row there is no id to build, so the
// add and remove handlers test upgradeCfg_ before they compare.
std::string RoleDeckRoleItem::DeckId() const {
    return upgradeCfg_ ? upgradeCfg_->id + "_1" : std::string();
}

bool RoleDeckRoleItem::Owned() const {
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    return upgradeCfg_ && roles && roles->HasRole(upgradeCfg_->id);
}

void RoleDeckRoleItem::SetMask(bool shown) {
    deckviews::Show(maskBtn, shown);
}

void RoleDeckRoleItem::SetTappable(bool tappable) {
    if (engine::Button* b = iconBtn.Get()) b->SetInteractable(tappable);
}

void RoleDeckRoleItem::Setup(const RoleUpgradeCfg& upgradeCfg) {
    // The row's address is kept for Refresh and the event handlers, so the row must outlive the
    // cell. It is set first because DeckId on the next line reads it.
    upgradeCfg_ = &upgradeCfg;
    roleCfg_ = ConfigTables::Get<RoleCfg>(DeckId());
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    const DeckSystem* decks = LobbySystems::Get<DeckSystem>();
    // roleCfg_ can be null after this return, which is why users of GetRoleCfg test it.
    if (!roleCfg_ || !roles) {
        engine::Log::Warning("ui", "RoleDeckRoleItem: no first-star row or no lobby for " + upgradeCfg.id);
        return;
    }
    inDeck_ = decks && decks->ContainsRole(DeckId());
    if (engine::Text* t = costTxt.Get()) t->SetText(std::to_string(roleCfg_->cost));
    const bool owned = roles->HasRole(upgradeCfg.id);
    const bool editing = decks && decks->IsEditing();
    if (engine::Image* icon = iconImg.Get()) {
        deckviews::SetSprite(*icon, roleCfg_->icon);
        GrayMaterial::SetGray(*icon, !owned);
    }
    deckviews::Show(dataGroup, true);
    if (engine::Image* frame = frameImg.Get()) {
        frame->SetEnabled(true);
        UiFormat::SetCardFrame(roleCfg_->cost, *frame);
    }
    const std::shared_ptr<RoleLevelRecord> record = roles->GetRecord(upgradeCfg.id);
    // A role without a record is drawn as level 1 with 0 cards.
    const int level = record ? record->level : 1;
    const int cards = record ? record->count : 0;
    const int needed = roles->GetUpgradeCardCount(upgradeCfg.id, level);
    const std::string levelText =
        deckviews::Format(Localization::GetText("UI_Level_DeckRoleItem"), {std::to_string(level)});
    if (owned) {
        if (roles->IsLevelOutOfRange(upgradeCfg.id, level)) {
            if (engine::Text* t = levelTxt.Get()) t->SetText(std::string(kMaxText));
            deckviews::Show(maxBar, true);
            deckviews::Show(upgradeImg, false);
        } else {
            if (engine::Text* t = levelTxt.Get()) t->SetText(levelText);
            deckviews::Show(maxBar, false);
            // Reaching the number is enough: with 10 needed, 10 cards show the marks and 9 do not.
            const bool ready = cards >= needed;
            deckviews::Show(upgradeBarImg, ready);
            deckviews::Show(upgradeImg, ready);
        }
        if (editing) SetMask(inDeck_);
    } else {
        deckviews::Show(maxBar, false);
        deckviews::Show(upgradeBarImg, false);
        deckviews::Show(upgradeImg, false);
        if (engine::Text* t = levelTxt.Get()) t->SetText(levelText);
        if (editing) SetMask(false);
        // During an edit a tap on the icon means adding the role to the deck, so a role not owned
        // takes no tap; outside an edit it can still be looked at.
        SetTappable(!editing);
    }
    if (ProgressBar* bar = cardBar.Get()) {
        bar->SetMax(static_cast<float>(needed));
        bar->SetValue(static_cast<float>(cards));
    }
    // Setup runs again on Refresh and when a cell is reused for another role; clearing first keeps
    // one action per button.
    buttons_.Clear();
    buttons_.Click(iconBtn.Get(), [this] { OnClickItem(); });
    buttons_.Click(maskBtn.Get(), [this] { OnClickMaskBtn(); });
    // The handlers read the current row through upgradeCfg_, so one subscription also serves the
    // roles the cell shows later.
    if (listeners_.Empty()) {
        listeners_.Add(DeckSystem::RoleAddedEvent, this, &RoleDeckRoleItem::OnDeckRoleAdded);
        listeners_.Add(DeckSystem::RoleRemovedEvent, this, &RoleDeckRoleItem::OnDeckRoleRemoved);
        listeners_.Add(DeckSystem::EditStartedEvent, this, &RoleDeckRoleItem::OnDeckEditBegin);
        listeners_.Add(DeckSystem::EditEndedEvent, this, &RoleDeckRoleItem::OnDeckEditEnd);
    }
}

void RoleDeckRoleItem::Refresh() {
    if (upgradeCfg_) Setup(*upgradeCfg_);
}

void RoleDeckRoleItem::OnClickItem() {
    UIManager::PlaySound("UI_CommonOpen");
    if (onClickItem) onClickItem(*this);
}

void RoleDeckRoleItem::OnClickMaskBtn() {
    UIManager::PlaySound("UI_CommonOpen");
    // The mask is left on here; OnDeckRoleRemoved takes it off once the removal is announced.
    if (DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>()) decks->RemoveRole(DeckId());
}

void RoleDeckRoleItem::OnDeckRoleAdded(std::int32_t /*deckId*/, const std::string& id) {
    // The event reaches the cells of other roles too, so each picks out its own by id; the deck id
    // is not looked at.
    if (!upgradeCfg_ || id != DeckId()) return;
    SetMask(true);
    inDeck_ = true;
}

void RoleDeckRoleItem::OnDeckRoleRemoved(std::int32_t /*deckId*/, const std::string& id) {
    if (!upgradeCfg_ || id != DeckId()) return;
    SetMask(false);
    inDeck_ = false;
}

void RoleDeckRoleItem::OnDeckEditBegin(std::int32_t /*deckId*/) {
    const DeckSystem* decks = LobbySystems::Get<DeckSystem>();
    // Read afresh, since the deck now edited may hold other roles than the one edited before.
    inDeck_ = decks && upgradeCfg_ && decks->ContainsRole(DeckId());
    const bool owned = Owned();
    SetTappable(owned);
    SetMask(owned && inDeck_);
}

void RoleDeckRoleItem::OnDeckEditEnd() {
    // Roles not owned were closed to taps for the edit and open up again here.
    SetTappable(true);
    SetMask(false);
    inDeck_ = false;
}

}  // namespace quillfen
