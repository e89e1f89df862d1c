/*
 * Keeps the number of roles of one cost tier and writes it against the number required. Setup
 * stores the tier and requirement, binds the tap and subscribes to the deck system's add and
 * remove events. Both events pass through Count, which looks up the role's cost and moves the
 * total by one through SetRareNum. Nothing here reads a deck's contents, so the starting total
 * must be handed to SetRareNum.
 */
#include "ui/roles/RoleDeckRareItem.h"

#include <string>

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/progression/DeckSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckViewHelpers.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleDeckRareItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("rareText", rareText);
    r.Bind("Image", Image);
    r.Bind("clickbtn", clickbtn);
}

// The copy takes the references alone; tier, totals, ClickEvent and subscriptions stay behind, so
// it needs its own Setup.
std::shared_ptr<engine::Component> RoleDeckRareItem::Clone() const {
    auto copy = std::make_shared<RoleDeckRareItem>();
    copy->rareText = rareText;
    copy->Image = Image;
    copy->clickbtn = clickbtn;
    return copy;
}

void RoleDeckRareItem::OnCloned(const engine::CloneMap& map) {
    rareText = views::Remap(rareText, map);
    Image = views::Remap(Image, map);
    clickbtn = views::Remap(clickbtn, map);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
RoleDeckRareItem::~RoleDeckRareItem() {
    RoleDeckRareItem::OnDestroy();
}

void RoleDeckRareItem::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void RoleDeckRareItem::Setup(int rare, int requiredNum, std::string_view spritePath) {
    rare_ = rare;
    requiredNum_ = requiredNum;
    if (engine::Image* badge = Image.Get()) deckviews::SetSprite(*badge, spritePath);
    buttons_.Clear();
    buttons_.Click(clickbtn.Get(), [this] { OnClickRareBtn(); });
    // Setup may run again on the same row; a second subscription would make one added role count
    // as two.
    if (listeners_.Empty()) {
        listeners_.Add(DeckSystem::RoleAddedEvent, this, &RoleDeckRareItem::OnDeckRoleAdded);
        listeners_.Add(DeckSystem::RoleRemovedEvent, this, &RoleDeckRareItem::OnDeckRoleRemoved);
    }
    SetRareNum(rareNum_);
}

void RoleDeckRareItem::SetRareNum(int num) {
    rareNum_ = num;
    // With 3 required, 2 takes the alert format and 3 the plain one.
    const char* key = num < requiredNum_ ? "UI_Deck_RareNumAlert" : "UI_Deck_RareNumText";
    if (engine::Text* t = rareText.Get())
        t->SetText(deckviews::Format(Localization::GetText(key), {std::to_string(num), std::to_string(requiredNum_)}));
}

void RoleDeckRareItem::OnClickRareBtn() {
    UIManager::PlaySound("UI_CommonOpen");
    if (ClickEvent) ClickEvent(GetNode(), *this);
}

void RoleDeckRareItem::Count(const std::string& id, int delta) {
    const RoleCfg* row = ConfigTables::Get<RoleCfg>(id);
    // A role without a config row or of another cost leaves the total alone.
    if (row && row->cost == rare_) SetRareNum(rareNum_ + delta);
}

void RoleDeckRareItem::OnDeckRoleAdded(std::int32_t /*deckId*/, const std::string& roleId) {
    Count(roleId, 1);
}

void RoleDeckRareItem::OnDeckRoleRemoved(std::int32_t /*deckId*/, const std::string& roleId) {
    Count(roleId, -1);
}

}  // namespace quillfen
