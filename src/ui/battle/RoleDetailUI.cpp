/*
 * Fills the role panel and turns its taps into shop actions. Show opens the panel and hands the
 * role to Setup, which stores it, redraws everything through ShowRole and then decides which
 * action buttons stay visible. While the panel is open, an equipment change runs ShowRole again on
 * the stored role. Selling and calling up each ask in a dialog first and look the shop up again on
 * confirm. The sale comes back to the panel through a reference that may have gone empty, while
 * the call-up carries its own role id and price.
 */
#include "ui/battle/RoleDetailUI.h"

#include <string>

#include "assets/AtlasCache.h"
#include "assets/AudioManager.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "config/RoleCfg.h"
#include "core/Camp.h"
#include "core/CurrencyType.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/shop/BattleShopSystem.h"
#include "ui/battle/BattleGroundInfo.h"
#include "ui/equipment/EquipmentChoseUI.h"
#include "ui/equipment/EquipmentSlotItem.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/CommonTipDescUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/RoleStars.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "ui";

// A reference that resolves to no text is skipped, so callers pass their fields without checking
// them.
void SetText(const engine::ComponentRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void PlaySound(std::string_view name) {
    UIManager::Current().Audio().PlaySound(name);
}

}  // namespace

void RoleDetailUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameImg", frameImg);
    r.Bind("iconImg", iconImg);
    r.Bind("nameTxt", nameTxt);
    r.Bind("starParent", starParent);
    r.Bind("cardLevelTxt", cardLevelTxt);
    r.Bind("healthTxt", healthTxt);
    r.Bind("attackTxt", attackTxt);
    r.Bind("armorTxt", armorTxt);
    r.Bind("dodgeTxt", dodgeTxt);
    r.Bind("criticalDmgTxt", criticalDmgTxt);
    r.Bind("attackSpeedTxt", attackSpeedTxt);
    r.Bind("attackRangeTxt", attackRangeTxt);
    r.Bind("criticalTxt", criticalTxt);
    r.Bind("equipmentSlotParent", equipmentSlotParent);
    r.Bind("equipmentSelect", equipmentSelect);
    r.Bind("skillDetailPoint", skillDetailPoint);
    r.Bind("skillItem", skillItem);
    r.BindList("fateItems", fateItems);
    r.BindList("elementBtns", elementBtns);
    // Asked for first because the list is optional: without it elementValueTxts stays empty and
    // the loop in ShowValues writes nothing.
    if (r.Has("elementValueTxts")) r.BindList("elementValueTxts", elementValueTxts);
    r.Bind("callupBtn", callupBtn);
    r.Bind("sellBtn", sellBtn);
}

void RoleDetailUI::OnCreated() {
    UIBase::OnCreated();
    // The handlers hold this reference instead of the bare pointer and resolve it at each tap, so
    // a tap after the panel is gone does nothing.
    engine::ComponentRef<RoleDetailUI> self(this);
    buttons_.Click(callupBtn.Get(), [self] {
        if (RoleDetailUI* s = self.Get()) s->OnClickCallup();
    });
    buttons_.Click(sellBtn.Get(), [self] {
        if (RoleDetailUI* s = self.Get()) s->OnClickSell();
    });
    // Stops at the shorter of the two lists: three bound buttons get keys 0 to 2, and a sixth
    // button would get no handler.
    for (std::size_t i = 0; i < elementBtns.size() && i < ElementKeys.size(); ++i) {
        engine::Button* button = elementBtns[i].Get();
        if (!button) continue;
        // Copied into the handler, so each button keeps its own number after the loop has moved
        // on.
        const int index = static_cast<int>(i);
        buttons_.Click(button, [self, index] {
            if (RoleDetailUI* s = self.Get()) s->ShowPropertyTip(index, ElementKeys[static_cast<std::size_t>(index)]);
        });
    }
}

void RoleDetailUI::OnOpen() {
    UIBase::OnOpen();
    ShowSkill();
    PlaySound(OpenSound);
    // Added on each open and cleared in OnClose, so a closed panel does not redraw. The button
    // handlers are bound in OnCreated instead and are not touched here.
    listeners_.Add(EquipmentEventKeys::SlotChanged, this, &RoleDetailUI::OnEquipmentChanged);
}

void RoleDetailUI::OnClose() {
    UIBase::OnClose();
    UIManager::Current().Audio().PlaySoundWithCooldown(CloseSound, CloseSoundCooldown);
    listeners_.Clear();
    // The equipment chooser is closed along with the panel, through its own close handler.
    // Checking IsOpen first means that Get is asked only for a chooser that is open.
    if (UIManager::IsOpen<EquipmentChoseUI>()) {
        if (EquipmentChoseUI* chose = UIManager::Get<EquipmentChoseUI>()) chose->OnClickClose();
    }
}

void RoleDetailUI::Show(const std::shared_ptr<RoleEntity>& target) {
    if (RoleDetailUI* panel = UIManager::Open<RoleDetailUI>()) panel->Setup(target);
}

void RoleDetailUI::Setup(const std::shared_ptr<RoleEntity>& target) {
    // Must come before ShowRole, which dereferences the role unchecked. Returning here leaves the
    // role shown before in place.
    if (!target) return;
    ShowRole(target);
    // The order matters. ShowRole has to store the role before CheckSell reads it below, and
    // ShowBtns sets both buttons, so running it after the ownership check would bring a hidden
    // sell button back.
    ShowBtns(target->GetCamp() != Camp::Monster);
    // Only a role on one of the player's cells can be sold; the call-up stays.
    const BattleShopSystem* shop = BattleRuntime::GetOptionalSystem<BattleShopSystem>();
    // Fighting counts as owned: the button stays during a fight and OnClickSell answers with a
    // tip. Without a shop nothing counts as owned, so the sell button is hidden.
    const bool owned = shop && shop->CheckSell(*role) != BattleShopSystem::SellCheck::NotOwned;
    if (engine::Button* sell = sellBtn.Get(); sell && !owned) sell->GetNode().SetActive(false);
}

void RoleDetailUI::ShowBtns(bool show) {
    if (engine::Button* button = callupBtn.Get()) button->GetNode().SetActive(show);
    if (engine::Button* button = sellBtn.Get()) button->GetNode().SetActive(show);
}

void RoleDetailUI::ShowSkill() {
    if (engine::Node* select = equipmentSelect.Get()) select->SetActive(false);
}

void RoleDetailUI::ShowRole(const std::shared_ptr<RoleEntity>& shown) {
    // OnEquipmentChanged passes this very member in, so the assignment can be to itself, which
    // leaves the pointer unchanged.
    role = shown;
    const RoleCfg& cfg = role->GetCfg();
    if (engine::Image* frame = frameImg.Get()) {
        const BattleMono* battle = BattleMono::Instance();
        const auto* colors = battle ? &battle->RareColors() : nullptr;
        // A tier outside the battle's colours keeps the frame's own colour.
        if (colors && cfg.cost >= 1 && static_cast<std::size_t>(cfg.cost) <= colors->size())
            frame->SetColor((*colors)[static_cast<std::size_t>(cfg.cost - 1)]);
    }
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = AtlasCache::GetSprite(cfg.icon);
        // A missing sprite sets an empty one, so the icon of the role shown before does not stay
        // under the new name.
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    SetText(nameTxt, Localization::GetText(cfg.name));
    SetText(cardLevelTxt, "LV." + std::to_string(role->GetLevel()));
    // The stars follow the level in the role's config, while the card text above follows the
    // role's own GetLevel.
    RoleStars::Show(starParent.Get(), cfg.level);
    ShowValues(*role);
    RoleSkillGroup::Fill(cfg, skillItem.Get(), fateItems, skillDetailPoint.Get());
    RefreshEquipmentSlots();
}

void RoleDetailUI::ShowValues(const RoleEntity& shown) {
    const auto value = [&shown](PropertyId id) { return shown.GetPropertyValue(id); };
    SetText(healthTxt, UiFormat::Plain(value(PropertyId::Health)));
    // The bonus is a fraction added to one: attack 50 with a bonus of 0.2 gives 50 * 1.2, shown as
    // 60 without decimals.
    SetText(attackTxt, UiFormat::Fixed(value(PropertyId::Attack) * (value(PropertyId::AttackPerc) + 1.0f), 0));
    SetText(armorTxt, UiFormat::Plain(value(PropertyId::Armor)));
    // Dodge, like the critical chance below, is already in percent: 15 reads "15%". Critical
    // damage is a fraction on top of a normal hit, so 0.5 becomes 0.5 * 100 + 100 and reads
    // "150%".
    SetText(dodgeTxt, UiFormat::Plain(value(PropertyId::Dodge)) + "%");
    SetText(criticalDmgTxt, UiFormat::Plain(value(PropertyId::CriticalDamage) * 100.0f + 100.0f) + "%");
    // Seconds per attack: the attack-speed bonus shortens the time.
    SetText(attackSpeedTxt,
            UiFormat::Fixed(value(PropertyId::AttackSpeed) * (1.0f / (value(PropertyId::AttackSpeedPerc) + 1.0f)), 2) +
                "s");
    SetText(attackRangeTxt, UiFormat::Plain(value(PropertyId::AttackRange)) + "m");
    SetText(criticalTxt, UiFormat::Plain(value(PropertyId::Critical)) + "%");
    // The element defences beside their names, so a button says more than what it explains.
    constexpr std::array<PropertyId, ElementCount> defences = {PropertyId::magicFireDef, PropertyId::magicIceDef,
                                                               PropertyId::magicPoisonDef,
                                                               PropertyId::magicElectricDef, PropertyId::magicEarthDef};
    for (std::size_t i = 0; i < elementValueTxts.size() && i < defences.size(); ++i) {
        SetText(elementValueTxts[i], UiFormat::Plain(value(defences[i])));
    }
}

void RoleDetailUI::RefreshEquipmentSlots() {
    engine::Node* parent = equipmentSlotParent.Get();
    if (!role || !parent) return;
    engine::ComponentRef<RoleDetailUI> self(this);
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        auto* slot = parent->Child(i)->GetComponent<EquipmentSlotItem>();
        if (!slot) continue;
        // The slot number is the child's position under the parent. A child without a slot
        // component is skipped but still counted, so a slot that is the second child gets number
        // 1.
        slot->Setup(role, static_cast<int>(i));
        // Set again on every refresh; the assignment replaces the previous handler, so refreshing
        // repeatedly does not stack them.
        slot->onClickItem = [self](engine::Node* tapped) {
            if (RoleDetailUI* s = self.Get()) s->OnEquipmentSlotClicked(tapped);
        };
    }
}

void RoleDetailUI::OnEquipmentSlotClicked(engine::Node* slot) {
    engine::Node* select = equipmentSelect.Get();
    if (!select || !slot) return;
    // The marker is switched on before its layout is resolved and moved only after that. It stays
    // on until ShowSkill hides it, which happens when the panel opens.
    select->SetActive(true);
    // Laid out once before the move: a mark shown for the first time would take its template place at its
    // first layout, over the move.
    if (const engine::RectTransform* rect = engine::RectTransform::Of(select)) rect->Resolve();
    select->SetPosition(slot->Position());
}

// The role parameter stays unnamed because a name would hide the member that the body reads.
void RoleDetailUI::OnEquipmentChanged(const std::shared_ptr<RoleEntity>& /*role*/, int /*slot*/) {
    // Any role's change refreshes: equipment moves between roles and changes the values.
    if (role) ShowRole(role);
}

void RoleDetailUI::ShowPropertyTip(int index, std::string_view textKey) {
    PlaySound(OpenSound);
    // The negative test comes before the cast to an unsigned index. An index outside the list
    // plays the sound but opens no tip.
    const engine::Button* button = index >= 0 && static_cast<std::size_t>(index) < elementBtns.size()
                                       ? elementBtns[static_cast<std::size_t>(index)].Get()
                                       : nullptr;
    if (!button) return;
    if (CommonTipDescUI* tip = UIManager::Open<CommonTipDescUI>())
        tip->SetUp(button->GetNode().Position(), ElementTipAnchor, textKey);
}

void RoleDetailUI::OnClickSell() {
    PlaySound(OpenSound);
    const BattleShopSystem* shop = BattleRuntime::GetSystem<BattleShopSystem>();
    if (!shop || !role) return;
    switch (shop->CheckSell(*role)) {
        case BattleShopSystem::SellCheck::Fighting:
            UIManager::ShowTip(Localization::GetText("UI_Sell_FightingAlert"));
            return;
        // Setup checks ownership only when the panel is filled. A role that leaves the player's
        // cells while the panel stays open can still be tapped for sale and ends here.
        case BattleShopSystem::SellCheck::NotOwned:
            engine::Log::Warning(Channel, "role detail: " + role->GetCfg().id + " is not the player's to sell");
            return;
        case BattleShopSystem::SellCheck::Allowed:
            break;
    }
    CommonDialogUI* dialog = UIManager::Open<CommonDialogUI>();
    if (!dialog) return;
    engine::ComponentRef<RoleDetailUI> self(this);
    // A dialog that outlives the panel (the round ended meanwhile) sells nothing.
    // At the coin cap the question says what of the price the cap keeps back, as the sell area does.
    // The question names what the sale pays: the player decides on the price.
    const int price = shop->GetSellPrice(*role);
    // The prompt grows line by line: the question, then the price line, then the cap line only
    // when SaleCapKeptText returns one. Without a battle mode the cap line is left out.
    std::string prompt =
        Localization::GetText("UI_Sell_Prompt") + "\n" + LocalizedText::Format(SellPriceKey, {std::to_string(price)});
    if (BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>()) {
        const std::string kept =
            BattleGroundInfo::SaleCapKeptText(mode->GetRunStats().GetCoin(), price);
        if (!kept.empty()) prompt += "\n" + kept;
    }
    dialog->Setup1ButtonDialog(Localization::GetText("UI_Prompt"), prompt,
                               Localization::GetText("UI_Confirm"), [self] {
                                   RoleDetailUI* s = self.Get();
                                   // The result tells the dialog whether to close, so with the
                                   // panel gone it still closes and nothing is sold.
                                   return s ? s->ConfirmSell() : true;
                               });
}

bool RoleDetailUI::ConfirmSell() {
    BattleShopSystem* shop = BattleRuntime::GetSystem<BattleShopSystem>();
    // The shop refuses, paying nothing, a role that is no longer the player's to sell.
    if (shop && role && shop->SellFromCell(role)) Close();
    return true;
}

void RoleDetailUI::OnClickCallup() {
    PlaySound(OpenSound);
    const BattleShopSystem* shop = BattleRuntime::GetSystem<BattleShopSystem>();
    BattleModeSystem* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    if (!shop || !mode || !role) return;
    const std::optional<BattleShopSystem::CallupQuote> quote = shop->QuoteCallup(role->GetCfg());
    // Without a quote there is no price to ask about, so the tap only plays its sound.
    if (!quote) return;
    ResourceDialogUI* dialog = UIManager::Open<ResourceDialogUI>();
    if (!dialog) return;
    // The dialog keeps the quote: it may outlive the panel.
    dialog->Setup(
        Localization::GetText("UI_Callup"), Localization::GetText("UI_Callup_Content"),
        Localization::GetText("UI_Callup"), quote->price, mode->GetRunStats().GetCoin(),
        [roleId = quote->roleId, price = quote->price] { return ConfirmCallup(roleId, price); }, nullptr,
        CurrencyType::GameGold, false);
}

bool RoleDetailUI::ConfirmCallup(const std::string& roleId, int price) {
    if (BattleShopSystem* shop = BattleRuntime::GetSystem<BattleShopSystem>()) shop->CallUp(roleId, price);
    return true;
}

}  // namespace quillfen
