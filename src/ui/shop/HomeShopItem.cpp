/*
 * Shows one good and redraws its price when player data events arrive. Items are made by copying a
 * template: Clone copies the references, OnCloned turns them to the copy's own children, and Awake
 * subscribes the item to the events. Setup can run again on the same item to show another good.
 * Until the first Setup there is no good, and price refreshes and taps do nothing.
 */
#include "ui/shop/HomeShopItem.h"

#include "assets/AtlasCache.h"
#include "config/ShopCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "meta/player/PlayerDataSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/CloneRefs.h"
#include "ui/shop/HomeShopConfirmUI.h"
#include "ui/shop/HomeShopPrices.h"
#include "ui/shop/ShopText.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

void HomeShopItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("IconImg", IconImg);
    r.Bind("nameTxt", nameTxt);
    r.Bind("priceTxt", priceTxt);
    r.Bind("currencyImg", currencyImg);
    r.Bind("itemBtn", itemBtn);
    r.Bind("priceGroup", priceGroup);
}

// Copies the child references only. The good, the button bindings and the event listeners start
// empty, because they belong to one item and come from Setup and Awake. A new reference field has
// to be added here, in OnCloned and in BindReferences.
std::shared_ptr<engine::Component> HomeShopItem::Clone() const {
    auto copy = std::make_shared<HomeShopItem>();
    copy->IconImg = IconImg;
    copy->nameTxt = nameTxt;
    copy->priceTxt = priceTxt;
    copy->currencyImg = currencyImg;
    copy->itemBtn = itemBtn;
    copy->priceGroup = priceGroup;
    return copy;
}

// Before this runs the copied references still name the template's children, and a Setup on the
// copy would draw on the template.
void HomeShopItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(IconImg, map);
    engine::FollowClone(nameTxt, map);
    engine::FollowClone(priceTxt, map);
    engine::FollowClone(currencyImg, map);
    engine::FollowClone(itemBtn, map);
    engine::FollowClone(priceGroup, map);
}

// The listeners are registered with this item's address, so they must be removed before it goes;
// OnDestroy and the destructor both see to that.
void HomeShopItem::Awake() {
    listeners_.Add(PlayerDataSystem::GemsChangedEvent, this, &HomeShopItem::OnGemsChanged);
    listeners_.Add(PlayerDataSystem::ShopPurchaseRecordedEvent, this, &HomeShopItem::OnShopPurchaseRecorded);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
HomeShopItem::~HomeShopItem() {
    HomeShopItem::OnDestroy();
}

void HomeShopItem::OnDestroy() {
    listeners_.Clear();
}

void HomeShopItem::Setup(const ShopCfg& good) {
    // The row is held by address and read again on later events and taps, so it must outlive the
    // item's use of it.
    shopCfg_ = &good;
    const std::string name = Localization::GetText(good.name);
    if (engine::Text* text = nameTxt.Get()) {
        if (good.type == ShopGoodType::GemPack) {
            // A pack of 60 shows "60" on the first line and the good's name, smaller and coloured,
            // on the second.
            text->SetText(ShopText::Format(kGemPackFormat, {std::to_string(good.count), name}));
        } else if (good.type == ShopGoodType::CoinPack) {
            text->SetText(ShopText::Format(kCoinPackFormat, {std::to_string(good.count), name}));
        } else {
            text->SetText(name);
        }
    }
    RefreshPrice();
    if (engine::Image* image = currencyImg.Get()) {
        const AtlasSprite* sprite = UiFormat::GetCurrencyIcon(good.currency);
        image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Image* image = IconImg.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(good.icon);
        image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
        if (sprite) {
            if (auto* rect = image->NodePtr()->GetComponent<engine::RectTransform>()) {
                // The rectangle takes the sprite's own width and height, so icons of different
                // proportions are not stretched. Without a sprite it keeps its last size.
                rect->SetSizeDelta({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
            }
        }
    }
    // An item is set up again whenever the list reuses it; without the clear, one tap would run
    // the handler several times.
    buttons_.Clear();
    buttons_.Click(itemBtn.Get(), [this] { OnClickItem(); });
}

void HomeShopItem::RefreshPrice() {
    if (!shopCfg_) return;
    if (engine::Node* group = priceGroup.Get()) group->SetActive(true);
    const HomeShopPrice price = HomeShopPrice::Of(*shopCfg_);
    // A good paid with gems shows the gem beside its price; one paid with real money shows its price as text
    // alone (this build takes no payments: its confirmation says so).
    const bool gems = shopCfg_->currency == CurrencyType::Gold;
    if (engine::Text* text = priceTxt.Get()) {
        text->SetColor(gems ? UiFormat::GetAffordColor(price.affordable) : UiFormat::kAffordColor);
        text->SetText(gems ? price.Text() : HomeShopPrice::MoneyText(*shopCfg_));
    }
    if (engine::Image* image = currencyImg.Get()) {
        if (engine::Node* holder = image->NodePtr()->Parent()) holder->SetActive(gems);
    }
}

void HomeShopItem::OnClickItem() {
    if (!shopCfg_) return;
    // Opening does not tell the confirmation which good it is for, so Setup must follow at once.
    if (HomeShopConfirmUI* confirm = UIManager::Open<HomeShopConfirmUI>()) confirm->Setup(*shopCfg_);
}

void HomeShopItem::OnGemsChanged() {
    // The gem total decides whether the price is affordable, and with it the colour.
    RefreshPrice();
}

void HomeShopItem::OnShopPurchaseRecorded(const std::string& id) {
    // Purchases of other goods are skipped here; if they change the gems, OnGemsChanged covers
    // this item.
    if (shopCfg_ && id == shopCfg_->id) RefreshPrice();
}

}  // namespace quillfen
