/*
 * Shows one battle shop offer and passes the player's taps on to the battle's systems. Setup reads
 * the role id at the slot's index, resolves its config row into roleCfg_ and roleEntity_, and
 * fills the widgets and a pool of fate items. After that, events keep the slot current: coin
 * changes recolour the price and recount the copies, purchases recount them, and the fight
 * countdown hides the upgrade button. A null roleCfg_ marks an empty slot, and the refresh methods
 * then leave it alone.
 */
#include "ui/shop/ShopItem.h"

#include "assets/AssetBundleManager.h"
#include "assets/AtlasCache.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardSystem.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RunEventKeys.h"
#include "config/FateCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/ShopEventKeys.h"
#include "run/uievents/BattleUiEventSystem.h"
#include "ui/shop/CloneRefs.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// Accepts null, so callers can pass an unbound template reference without testing it first.
void Show(engine::Component* c, bool on) {
    if (c && c->NodePtr()) c->NodePtr()->SetActive(on);
}

// A path that yields no sprite blanks the image instead of leaving the previous offer's picture in
// it.
void SetSprite(engine::Image* image, const std::string& path) {
    if (!image) return;
    const AtlasSprite* sprite = AtlasCache::GetSprite(path);
    image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
}

// Looks the system up afresh on each call and can return null, so callers test the result and none
// is kept between calls.
template <class T>
T* Battle() {
    return BattleRuntime::GetOptionalSystem<T>(T::ClassName);
}

}  // namespace

// --- fate item ---

void ShopFateItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("icon", icon);
    r.Bind("nameTxt", nameTxt);
    r.Bind("btn", btn);
}

std::shared_ptr<engine::Component> ShopFateItem::Clone() const {
    auto copy = std::make_shared<ShopFateItem>();
    copy->icon = icon;
    copy->nameTxt = nameTxt;
    copy->btn = btn;
    return copy;
}

void ShopFateItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(icon, map);
    engine::FollowClone(nameTxt, map);
    engine::FollowClone(btn, map);
}

// Also accepts null, which blanks icon and name and makes a tap do nothing.
void ShopFateItem::Setup(const FateCfg* fate) {
    fateCfg_ = fate;
    // Items are pooled: without a fate nothing of the one shown before may stay.
    SetSprite(icon.Get(), fate ? fate->icon : std::string());
    if (engine::Text* text = nameTxt.Get()) text->SetText(fate ? Localization::GetText(fate->name) : std::string());
    buttons_.Clear();
    buttons_.Click(btn.Get(), [this] { OnClickFate(); });
}

void ShopFateItem::OnClickFate() {
    if (!fateCfg_ || !NodePtr()) return;
    EventCenter::Instance().Publish(BattleUiEventSystem::SkillTipRequested, fateCfg_, NodePtr()->Position(), true);
}

// --- offer slot ---

void ShopItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("nameTxt", nameTxt);
    r.Bind("headImg", headImg);
    r.Bind("coinImg", coinImg);
    r.Bind("coinTxt", coinTxt);
    r.Bind("buyBtn", buyBtn);
    r.Bind("upgradeBtn", upgradeBtn);
    r.Bind("nodeBtn", nodeBtn);
    r.Bind("skillGroup", skillGroup);
    r.Bind("ownedGroup", ownedGroup);
    r.Bind("numOwnedTxt", numOwnedTxt);
    r.Bind("tmplFateItem", tmplFateItem);
}

// Copies the template's references and name colours only. Offer, role entity, listeners and the
// fate pool stay empty: the pool holds raw pointers to the source's own items, and sharing them
// would let two slots overwrite each other's fates.
std::shared_ptr<engine::Component> ShopItem::Clone() const {
    auto copy = std::make_shared<ShopItem>();
    copy->nameTxt = nameTxt;
    copy->headImg = headImg;
    copy->coinImg = coinImg;
    copy->coinTxt = coinTxt;
    copy->buyBtn = buyBtn;
    copy->upgradeBtn = upgradeBtn;
    copy->nodeBtn = nodeBtn;
    copy->skillGroup = skillGroup;
    copy->ownedGroup = ownedGroup;
    copy->numOwnedTxt = numOwnedTxt;
    copy->tmplFateItem = tmplFateItem;
    copy->nameColors = nameColors;
    return copy;
}

void ShopItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(nameTxt, map);
    engine::FollowClone(headImg, map);
    engine::FollowClone(coinImg, map);
    engine::FollowClone(coinTxt, map);
    engine::FollowClone(buyBtn, map);
    engine::FollowClone(upgradeBtn, map);
    engine::FollowClone(nodeBtn, map);
    engine::FollowClone(skillGroup, map);
    engine::FollowClone(ownedGroup, map);
    engine::FollowClone(numOwnedTxt, map);
    engine::FollowClone(tmplFateItem, map);
}

// The slot hears these events from Awake on, possibly before its first Setup, which is why the
// coin and purchase observers test roleCfg_ first.
void ShopItem::Awake() {
    listeners_.Add(RunEventKeys::CoinChanged, this, &ShopItem::ObserverRefreshCoin);
    listeners_.Add(ShopEventKeys::RoleBought, this, &ShopItem::ObserverShopPurchaseItem);
    listeners_.Add(EventIds::FightCountdown, this, &ShopItem::ObserverEnterFight);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
ShopItem::~ShopItem() {
    // After an ordinary OnDestroy this clears the listeners a second time, so clearing must stay
    // harmless when repeated.
    ShopItem::OnDestroy();
}

void ShopItem::OnDestroy() {
    listeners_.Clear();
}

ShopItem* ShopItem::Create(engine::Node& parent) {
    engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(TemplatePath);
    ShopItem* item = copy ? copy->GetComponent<ShopItem>() : nullptr;
    if (!item) {
        engine::Log::Error("ui", "No shop offer slot at " + std::string(TemplatePath));
        return nullptr;
    }
    // The move hands the node to the parent, so the component is fetched before it; the returned
    // pointer is not an owner and lives as long as the node does.
    parent.AddChild(std::move(copy), false);
    return item;
}

void ShopItem::BindButtons() {
    // Each button carries exactly one action, however often the slot is filled.
    buttons_.Clear();
    buttons_.Click(buyBtn.Get(), [this] { OnClickBuy(); });
    buttons_.Click(upgradeBtn.Get(), [this] { OnClickUpgrade(); });
    buttons_.Click(nodeBtn.Get(), [this] { OnClickDetail(); });
}

void ShopItem::Setup(int index, const std::map<std::string, int>& ownedCounts) {
    // Must come first: it sets the roleCfg_ whose className is the key into the counts. It also
    // recounts from the board when it can, but the count passed in is applied last and wins. An
    // empty slot ends with 0, which hides the owned group and the upgrade button.
    Setup(index);
    int count = 0;
    if (roleCfg_) {
        if (auto it = ownedCounts.find(roleCfg_->className.str()); it != ownedCounts.end()) count = it->second;
    }
    SetOwnedCount(count);
}

void ShopItem::Setup(int index) {
    offerIndex_ = index;
    BindButtons();
    const BattleShopSystem* shop = Battle<BattleShopSystem>();
    const std::string roleId = shop ? shop->GetOffer(index) : std::string();
    // The template may sit inside the slot itself, so it is hidden on each fill; only its clones
    // are shown.
    Show(tmplFateItem.Get(), false);
    const RoleCfg* row = roleId.empty() ? nullptr : ConfigTables::Get<RoleCfg>(roleId);
    if (!roleId.empty() && !row)
        engine::Log::Error("ui", "No role row " + roleId + " for shop offer " + std::to_string(index));
    // An offer with no role and a role id without a row both end here, but only the second has
    // logged an error. Clearing roleCfg_ and roleEntity_ makes later coin events and detail taps
    // do nothing.
    if (!row) {
        Show(nameTxt.Get(), false);
        Show(nodeBtn.Get(), false);
        Show(coinImg.Get(), false);
        Show(coinTxt.Get(), false);
        Show(buyBtn.Get(), false);
        if (engine::Node* owned = ownedGroup.Get()) owned->SetActive(false);
        if (engine::Button* detail = nodeBtn.Get()) detail->SetInteractable(false);
        for (ShopFateItem* fate : fateItems_) Show(fate, false);
        roleCfg_ = nullptr;
        roleEntity_.reset();
        return;
    }
    roleCfg_ = row;
    const BattleWorld* world = Battle<BattleWorld>();
    // Without a battle world the entity is made at level 0.
    roleEntity_ = RoleEntity::Create(*row, world ? world->GetOwnedRoleLevel(*row) : 0);
    Show(coinImg.Get(), true);
    Show(coinTxt.Get(), true);
    if (engine::Text* name = nameTxt.Get()) {
        Show(name, true);
        // Cost 1 takes entry 0 and cost 3 entry 2. A cost beyond the list, such as 5 with four
        // colours, logs a warning and the text keeps the colour it had.
        const int tier = row->cost - 1;
        if (tier >= 0 && static_cast<std::size_t>(tier) < nameColors.size()) {
            name->SetColor(nameColors[static_cast<std::size_t>(tier)]);
        } else {
            engine::Log::Warning("ui", "No name colour for cost " + std::to_string(row->cost) + " of " + row->id);
        }
        name->SetText(Localization::GetText(row->name));
    }
    Show(nodeBtn.Get(), true);
    SetSprite(headImg.Get(), row->icon.str());
    if (engine::Text* price = coinTxt.Get()) price->SetText(std::to_string(row->cost));
    Show(buyBtn.Get(), true);
    if (engine::Button* detail = nodeBtn.Get()) detail->SetInteractable(true);

    // A named empty list, so that the reference below binds to an object that lives through the
    // loop when the row has no fates.
    const ConfigList<ConfigString> none;
    const ConfigList<ConfigString>& fates = row->fateIds ? *row->fateIds : none;
    std::size_t shown = 0;
    for (const ConfigString& fateId : fates) {
        const FateCfg* fate = ConfigTables::Get<FateCfg>(fateId);
        if (!fate) {
            // As in the battle's fate panels: a fate without its row has nothing to show.
            engine::Log::Warning("ui", "shop offer " + row->id + ": no fate row " + fateId);
            continue;
        }
        // The pool only grows. A slot that showed three fates and now has one refills item 0, and
        // the loop at the end hides items 1 and 2. Skipped fates leave no gap, as shown advances
        // only for a fate with a row.
        if (shown >= fateItems_.size()) {
            ShopFateItem* tmpl = tmplFateItem.Get();
            engine::Node* group = skillGroup.Get();
            if (!tmpl || !group) break;
            engine::Node* made = group->AddChild(CloneRefs::CloneTemplate(*tmpl->NodePtr()), false);
            fateItems_.push_back(made->GetComponent<ShopFateItem>());
        }
        ShopFateItem* item = fateItems_[shown++];
        Show(item, true);
        item->Setup(fate);
    }
    for (std::size_t i = shown; i < fateItems_.size(); ++i) Show(fateItems_[i], false);
    // Comes last because it needs the new roleCfg_: it counts the copies held and colours the
    // price.
    ObserverRefreshCoin();
}

void ShopItem::SetOwnedCount(int count) {
    ownedCount_ = count;
    if (engine::Node* owned = ownedGroup.Get()) owned->SetActive(count >= 1);
    if (count >= 1) {
        if (engine::Text* text = numOwnedTxt.Get())
            text->SetText(Localization::GetText("UI_Onwed") + std::to_string(count));
    }
    const BattleWorld* world = Battle<BattleWorld>();
    const bool fighting = world && world->GetPhase() == BattlePhase::Fighting;
    // Two copies give 3 % 3 == 0 and show the button, as do five; none, one or three hide it.
    Show(upgradeBtn.Get(), !fighting && count >= 0 && (count + 1) % 3 == 0);
}

void ShopItem::RefreshOwnedCount() {
    if (!roleCfg_) return;
    const BoardSystem* board = Battle<BoardSystem>();
    // Without a board the last count stays on display.
    if (!board) return;
    const std::map<std::string, int> counts = board->CountPlayerRoles();
    const auto it = counts.find(roleCfg_->className.str());
    SetOwnedCount(it != counts.end() ? it->second : 0);
}

void ShopItem::ObserverRefreshCoin() {
    if (!roleCfg_) return;
    // A sale pays coins: the copies owned are counted again, so a sold role no longer reads as owned.
    RefreshOwnedCount();
    BattleModeSystem* mode = Battle<BattleModeSystem>();
    // Without a mode system the purse counts as 0. Coins equal to the cost are enough: 3 coins
    // cover a price of 3.
    const int coins = mode ? mode->GetRunStats().GetCoin() : 0;
    if (engine::Text* price = coinTxt.Get()) price->SetColor(UiFormat::RunPriceColor(coins >= roleCfg_->cost));
}

// Compares className instead of the row pointer, so a purchase made through another row of the
// same class also refreshes this slot. A null role is ignored.
void ShopItem::ObserverShopPurchaseItem(const RoleCfg* bought) {
    if (!roleCfg_) return;
    // Counted from the board and bench, as a buy may also have merged copies.
    if (bought && bought->className == roleCfg_->className) RefreshOwnedCount();
}

// Hides the button directly, without the phase test that SetOwnedCount makes.
void ShopItem::ObserverEnterFight() {
    Show(upgradeBtn.Get(), false);
}

void ShopItem::OnClickBuy() {
    if (BattleShopSystem* shop = Battle<BattleShopSystem>()) {
        // The shop is given the slot's index, not the role, together with the place of the head
        // image, or the zero vector when there is none.
        shop->BuyOffer(offerIndex_, headImg ? headImg->NodePtr()->Position() : engine::Vector3{});
    }
}

void ShopItem::OnClickUpgrade() {
    if (BattleShopSystem* shop = Battle<BattleShopSystem>()) shop->BuyOfferToUpgrade(offerIndex_);
}

void ShopItem::OnClickDetail() {
    if (!roleEntity_) return;
    EventCenter::Instance().Publish(BoardEventIds::RoleInfoRequested, roleEntity_);
}

}  // namespace quillfen
