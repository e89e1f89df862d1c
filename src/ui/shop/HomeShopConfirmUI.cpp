/*
 * Draws one good and buys it on confirm. OnOpen binds only the close button; Setup stores the
 * good, draws it and binds the other buttons, so it has to follow the opening before confirm can
 * do anything. The drawn price is a snapshot, and OnClickConfirm works out affordability again
 * from the current state before it buys.
 */
#include "ui/shop/HomeShopConfirmUI.h"

#include <functional>

#include "assets/AtlasCache.h"
#include "assets/AudioManager.h"
#include "config/ShopCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/DocumentLinks.h"
#include "ui/shop/HomeShopPrices.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
void HomeShopConfirmUI::BindReferences(engine::PrefabReferences& r) {
    UIBase::BindReferences(r);
    r.Bind("nameTxt", nameTxt);
    r.Bind("iconImg", iconImg);
    r.Bind("contentTxt", contentTxt);
    r.Bind("currencyImg", currencyImg);
    r.Bind("priceTxt", priceTxt);
    r.Bind("confirmBtn", confirmBtn);
    r.Bind("closeBtn", closeBtn);
    r.Bind("iosDetailGroup", iosDetailGroup);
    r.Bind("iosPrivacyBtn", iosPrivacyBtn);
    r.Bind("iosServiceBtn", iosServiceBtn);
}

void HomeShopConfirmUI::OnOpen() {
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
}

void HomeShopConfirmUI::Setup(const ShopCfg& good) {
    // Only the address of the row is kept, so the row must stay alive for as long as this screen
    // may use it.
    shopCfg_ = &good;
    if (engine::Text* text = nameTxt.Get()) text->SetText(Localization::GetText(good.name));
    if (engine::Image* image = iconImg.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(good.icon);
        // An unknown icon sets an empty sprite, so the picture of a good shown earlier does not
        // stay behind.
        image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Text* text = contentTxt.Get()) text->SetText(Localization::GetMultilineText(good.confirmText));
    if (engine::Image* image = currencyImg.Get()) {
        const AtlasSprite* sprite = UiFormat::GetCurrencyIcon(good.currency);
        image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    const HomeShopPrice price = HomeShopPrice::Of(good);
    // CurrencyType::Gold marks a good paid with gems. Any other currency shows the configured
    // money price in the plain afford colour, since gems have no bearing on it.
    const bool gems = good.currency == CurrencyType::Gold;
    if (engine::Text* text = priceTxt.Get()) {
        text->SetColor(gems ? UiFormat::GetAffordColor(price.affordable) : UiFormat::kAffordColor);
        text->SetText(gems ? price.Text() : HomeShopPrice::MoneyText(good));
    }
    if (engine::Image* image = currencyImg.Get()) {
        if (engine::Node* holder = image->NodePtr()->Parent()) holder->SetActive(good.currency == CurrencyType::Gold);
    }
    if (engine::Node* group = iosDetailGroup.Get()) group->SetActive(false);
    if (engine::Button* button = confirmBtn.Get()) button->SetInteractable(true);
    // These bindings are kept apart from the close button's, so they can be renewed for each good
    // while close stays bound. Without the clear, a second Setup would make one click confirm
    // twice.
    goodButtons_.Clear();
    goodButtons_.Click(confirmBtn.Get(), [this] { OnClickConfirm(); });
    goodButtons_.Click(iosPrivacyBtn.Get(), [this] { OnClickPrivacy(); });
    goodButtons_.Click(iosServiceBtn.Get(), [this] { OnClickService(); });
}

void HomeShopConfirmUI::OnClickConfirm() {
    if (!shopCfg_) return;
    // A good paid with real money cannot be bought here: the player is told so, nothing is bought.
    if (shopCfg_->currency != CurrencyType::Gold) {
        PlaySound("UI_Refused");
        UIManager::ShowTip(Localization::GetText(HomeShopPrice::NoPaymentsKey));
        return;
    }
    if (!HomeShopPrice::Of(*shopCfg_).affordable) {
        PlaySound("UI_Refused");
        UIManager::ShowTip(Localization::GetText("Tip_NeedMoreGem"));
        return;
    }
    HomeShopSystem* shop = LobbySystems::GetSystem<HomeShopSystem>();
    // The check above only chooses the message; BuyWithGold has the final say. When it returns
    // false, the screen stays open and confirm stays enabled.
    if (!shop || !shop->BuyWithGold(shopCfg_)) return;
    // Disabled before closing, so a further tap cannot start a second purchase.
    if (engine::Button* button = confirmBtn.Get()) button->SetInteractable(false);
    PlaySound("UI_Purchase");
    Close();
}

void HomeShopConfirmUI::OnClickPrivacy() {
    DocumentLinks::OpenPrivacyPolicy(Platform());
}

void HomeShopConfirmUI::OnClickService() {
    DocumentLinks::OpenTermsOfService(Platform());
}

void HomeShopConfirmUI::PlaySound(std::string_view name) {
    if (UIManager* manager = Manager()) manager->Audio().PlaySound(name);
}

}  // namespace quillfen
