/*
 * Asks the player to confirm a spend, showing the price beside the amount owned. Setup fills the
 * texts and icon and decides whether the confirm button can be pressed. Confirming closes the
 * dialog unless the callback returns false, while the close button always closes it.
 */
#include "ui/framework/ResourceDialogUI.h"

#include <utility>

#include "assets/AtlasCache.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void ResourceDialogUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("titleTxt", titleTxt);
    r.Bind("contentTxt", contentTxt);
    r.Bind("buttonTxt", buttonTxt);
    r.Bind("costTxt", costTxt);
    r.Bind("confirmBtn", confirmBtn);
    r.Bind("goldOrGem", goldOrGem);
    r.Bind("closeBtn", closeBtn);
}

void ResourceDialogUI::Awake() {
    buttons_.Click(confirmBtn.Get(), [this] { OnClickConfirm(); });
    buttons_.Click(closeBtn.Get(), [this] { OnClickClose(); });
}

// Gem and GameGold have icons of their own; Cash, Gold and any value outside the enum share the
// coin.
std::string_view ResourceDialogUI::IconOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gem:
            return kGemIcon;
        case CurrencyType::GameGold:
            return kBattleCoinIcon;
        default:
            return kCoinIcon;
    }
}

void ResourceDialogUI::Setup(std::string_view title, std::string_view content, std::optional<std::string> buttonText,
                             std::int32_t cost, std::int32_t owned, std::function<bool()> onConfirm,
                             std::function<void()> onClose, CurrencyType currency, bool allowUnaffordable) {
    // Only this overload replaces the callbacks. The one it calls leaves them alone, so calling
    // that one directly changes price and texts and keeps the earlier callbacks.
    OnUIConfirm = std::move(onConfirm);
    OnUIClose = std::move(onClose);
    Setup(title, content, std::move(buttonText), cost, owned, currency, allowUnaffordable);
}

void ResourceDialogUI::Setup(std::string_view title, std::string_view content, std::optional<std::string> buttonText,
                             std::int32_t cost, std::int32_t owned, CurrencyType currency, bool allowUnaffordable) {
    if (engine::Text* t = titleTxt.Get()) t->SetText(std::string(title));
    if (engine::Text* t = contentTxt.Get()) t->SetText(Localization::ToMultiline(content));
    // A missing label leaves the button's text empty; no default wording is filled in.
    if (engine::Text* t = buttonTxt.Get()) t->SetText(buttonText.value_or(std::string()));
    if (engine::Image* icon = goldOrGem.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(IconOf(currency));
        // If the atlas has no such sprite, the icon is given an empty one, so a previous
        // currency's icon does not stay.
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    // Owning exactly the price is enough. With a cost of 30 and 20 owned, the price turns red and
    // the button is disabled, unless allowUnaffordable leaves it to the callback to deal with the
    // shortfall.
    const bool affordable = cost <= owned;
    if (engine::Text* t = costTxt.Get()) {
        // The price and what the player holds, in words: "3/11" read as a fraction.
        const std::string price = affordable ? std::to_string(cost)
                                             : "<color=\"red\">" + std::to_string(cost) + "</color>";
        t->SetText(LocalizedText::Format(CostKey, {price, std::to_string(owned)}));
    }
    if (engine::Button* b = confirmBtn.Get()) b->SetInteractable(affordable || allowUnaffordable);
}

void ResourceDialogUI::OnClickConfirm() {
    // Run from a copy, since the callback may call Setup and replace the member while it is still
    // running.
    const auto run = OnUIConfirm;
    if (!run || run()) Close();
}

void ResourceDialogUI::OnClickClose() {
    const auto run = OnUIClose;
    // The close callback runs while the dialog is still open, and only on this path; confirming
    // does not call it.
    if (run) run();
    Close();
}

}  // namespace quillfen
