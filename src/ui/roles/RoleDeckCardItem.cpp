/*
 * Shows one role of a deck, passes taps to a callback and removes its own node when that role
 * leaves the deck. Setup fills the texts, binds the button and subscribes to the deck system's
 * removal event; the subscription is made with a raw pointer to the card, so it has to end before
 * the card does, through OnDestroy or the destructor.
 */
#include "ui/roles/RoleDeckCardItem.h"

#include <string>

#include "config/RoleCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckViewHelpers.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleDeckCardItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("clickBtn", clickBtn);
    r.Bind("nameText", nameText);
    r.Bind("levelText", levelText);
    r.Bind("costText", costText);
}

std::shared_ptr<engine::Component> RoleDeckCardItem::Clone() const {
    // The click callback, role and subscription stay behind, so a copy needs its own Setup and
    // ClickEvent.
    auto copy = std::make_shared<RoleDeckCardItem>();
    copy->clickBtn = clickBtn;
    copy->nameText = nameText;
    copy->levelText = levelText;
    copy->costText = costText;
    return copy;
}

void RoleDeckCardItem::OnCloned(const engine::CloneMap& map) {
    clickBtn = views::Remap(clickBtn, map);
    nameText = views::Remap(nameText, map);
    levelText = views::Remap(levelText, map);
    costText = views::Remap(costText, map);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
RoleDeckCardItem::~RoleDeckCardItem() {
    // After a normal destroy the subscriptions are already empty and this returns at once.
    RoleDeckCardItem::OnDestroy();
}

void RoleDeckCardItem::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void RoleDeckCardItem::Setup(const RoleCfg& role) {
    config_ = &role;
    if (engine::Text* t = nameText.Get()) t->SetText(Localization::GetText(role.name));
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    const std::shared_ptr<RoleLevelRecord> record = roles ? roles->GetRecord(role.className.str()) : nullptr;
    // A role without a collection record shows as level 1.
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(record ? record->level : 1));
    if (engine::Text* t = costText.Get()) t->SetText(std::to_string(role.cost));
    buttons_.Clear();
    buttons_.Click(clickBtn.Get(), [this] { OnClick(); });
    // Subscribing again on a repeated Setup would deliver each removal to the card twice.
    if (listeners_.Empty()) {
        listeners_.Add(DeckSystem::RoleRemovedEvent, this, &RoleDeckCardItem::OnDeckRoleRemoved);
    }
}

void RoleDeckCardItem::OnClick() {
    UIManager::PlaySound("UI_CommonOpen");
    if (ClickEvent) ClickEvent(GetNode(), *this);
}

void RoleDeckCardItem::OnDeckRoleRemoved(std::int32_t /*deckId*/, const std::string& id) {
    // Before Setup there is no role to match, so the event is ignored.
    if (config_ && id == config_->id) GetNode().Destroy();
}

}  // namespace quillfen
