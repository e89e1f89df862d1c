/*
 * Shows a tapped cell's role in a panel that follows the cell. Setup takes the two config rows and
 * a node handle from the cell, moves the panel there and calls RefreshView, which redraws from the
 * rows and the player's current record. LateUpdate repeats the move, and a level-up event for the
 * same role repeats the redraw. The record found by RefreshView is kept in levelRecord_, where the
 * upgrade button reads the level to hand to the popup.
 */
#include "ui/roles/RoleDeckSelectGroup.h"

#include <string>

#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckViewHelpers.h"
#include "ui/roles/RoleDeckRoleItem.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleUpgradeUI.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

void RoleDeckSelectGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameImg", frameImg);
    r.Bind("iconImg", iconImg);
    r.Bind("nameTxt", nameTxt);
    r.Bind("iconBtn", iconBtn);
    r.Bind("infoBtn", infoBtn);
    r.Bind("upgradeBtn", upgradeBtn);
    r.Bind("coinTxt", coinTxt);
    r.Bind("bgRect", bgRect);
    r.Bind("upgradeCostTxt", upgradeCostTxt);
}

RoleDeckSelectGroup::~RoleDeckSelectGroup() {
    StopListening();
}

void RoleDeckSelectGroup::Awake() {
    BindButtons();
}

void RoleDeckSelectGroup::BindButtons() {
    // Awake and Setup both come here; clearing first keeps one action per button however often the
    // panel is set up.
    buttons_.Clear();
    buttons_.Click(iconBtn.Get(), [this] { OnClickIconBtn(); });
    buttons_.Click(infoBtn.Get(), [this] { OnClickInfoBtn(); });
    buttons_.Click(upgradeBtn.Get(), [this] { OnClickUpgradeBtn(); });
}

// The level event is heard from the panel's first frame (or its first Setup) on,
// so a template that is only instantiated and dropped never listens.
void RoleDeckSelectGroup::Start() {
    Listen();
}

void RoleDeckSelectGroup::Listen() {
    // Start and Setup both call this, and whichever comes first subscribes.
    if (!listeners_.Empty()) return;
    listeners_.Add(PlayerDataSystem::RoleUpgradedEvent, this, &RoleDeckSelectGroup::OnRoleLevelUp);
}

void RoleDeckSelectGroup::StopListening() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void RoleDeckSelectGroup::OnDestroy() {
    StopListening();
}

void RoleDeckSelectGroup::Setup(RoleDeckRoleItem& cell) {
    BindButtons();
    Listen();
    roleCfg_ = cell.GetRoleCfg();
    upgradeCfg_ = cell.GetUpgradeCfg();
    // The node is held by handle and looked up on each move; when the handle gives no node, Follow
    // leaves the panel where it is.
    followTarget_ = cell.GetNode().Handle();
    Follow();
    RefreshView();
}

void RoleDeckSelectGroup::Follow() {
    if (engine::Node* target = followTarget_.Get()) GetNode().SetPosition(target->Position());
}

void RoleDeckSelectGroup::LateUpdate(float) {
    Follow();
}

bool RoleDeckSelectGroup::UpgradeShown() const {
    const engine::Button* b = upgradeBtn.Get();
    return b && b->GetNode().ActiveSelf();
}

void RoleDeckSelectGroup::RefreshView() {
    if (!roleCfg_ || !upgradeCfg_) return;
    if (engine::Image* icon = iconImg.Get()) deckviews::SetSprite(*icon, roleCfg_->icon);
    if (engine::Text* t = nameTxt.Get()) t->SetText(Localization::GetText(roleCfg_->name));
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    // Button, height and record go back to the plain state first, because the panel is reused: a
    // role ready for upgrade may be followed by one that is not, and the branches below just add
    // to this state.
    deckviews::Show(upgradeBtn, false);
    auto setHeight = [this](float height) {
        if (engine::RectTransform* rect = bgRect.Get()) rect->SetSizeDelta({rect->SizeDelta().x, height});
    };
    setHeight(NormalBgHeight);
    engine::Image* frame = frameImg.Get();
    if (frame) frame->SetEnabled(false);
    levelRecord_.reset();
    if (roles && roles->HasRole(upgradeCfg_->id)) {
        levelRecord_ = roles->GetRecord(upgradeCfg_->id);
        if (frame) UiFormat::SetCardFrame(roleCfg_->cost, *frame);
        if (levelRecord_) {
            const int needed = roles->GetUpgradeCardCount(levelRecord_->roleID, levelRecord_->level);
            // If the next level needs 20 cards, 20 show the button and 19 do not; once the level
            // is out of range no number of cards does.
            if (!roles->IsLevelOutOfRange(levelRecord_->roleID, levelRecord_->level) && levelRecord_->count >= needed) {
                deckviews::Show(upgradeBtn, true);
                setHeight(UpgradeBgHeight);
                const int price = roles->GetUpgradeCost(levelRecord_->roleID, levelRecord_->level);
                const PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
                if (engine::Text* t = upgradeCostTxt.Get()) {
                    t->SetText(std::to_string(price));
                    // Too few gems change the colour of the price, not the button; without a
                    // currency system the price is shown as not affordable.
                    t->SetColor(UiFormat::GetAffordColor(currency && currency->HasEnoughGems(price)));
                }
            }
        }
    }
    if (engine::Text* t = coinTxt.Get()) t->SetText(std::to_string(roleCfg_->cost));
}

void RoleDeckSelectGroup::OnClickIconBtn() {
    GetNode().SetActive(false);
    UIManager::PlaySound("UI_CommonClose");
}

void RoleDeckSelectGroup::OnClickInfoBtn() {
    if (!roleCfg_) return;
    if (RoleGrowthUI* screen = UIManager::Open<RoleGrowthUI>()) screen->Setup(*roleCfg_);
    UIManager::PlaySound("UI_CommonOpen");
}

void RoleDeckSelectGroup::OnClickUpgradeBtn() {
    if (!roleCfg_) return;
    // Without a record the popup starts from level 1, the same default the cell draws.
    const int level = levelRecord_ ? levelRecord_->level : 1;
    if (RoleUpgradeUI* popup = UIManager::Open<RoleUpgradeUI>()) popup->Setup(*roleCfg_, level);
}

void RoleDeckSelectGroup::OnRoleLevelUp(const std::string& key) {
    // The event's key is compared with the upgrade row's id, without the "_1" of deck ids.
    if (upgradeCfg_ && key == upgradeCfg_->id) RefreshView();
}

}  // namespace quillfen
