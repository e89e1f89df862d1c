/*
 * Lists the configured goods of one kind at a time under three tabs. A toggle change goes through
 * its handler to OnTab, which recolours the tabs and, for a tab turned on, has ShowGoods filter,
 * sort and draw the rows. The items form a pool that grows to the longest list shown so far and is
 * reused for every tab, while the list of goods is rebuilt each time.
 */
#include "ui/shop/HomeShopUI.h"

#include <algorithm>

#include "assets/AudioManager.h"
#include "config/ShopCfg.h"
#include "core/ConfigTables.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/CloneRefs.h"
#include "ui/shop/DocumentLinks.h"
#include "ui/shop/HomeShopItem.h"

namespace quillfen {

void HomeShopUI::BindReferences(engine::PrefabReferences& r) {
    UIBase::BindReferences(r);
    r.Bind("shopItemTmpl", shopItemTmpl);
    r.Bind("itemGrid", itemGrid);
    r.Bind("itemGroup", itemGroup);
    r.Bind("closeBtn", closeBtn);
    r.Bind("cardPackToggle", cardPackToggle);
    r.Bind("specificToggle", specificToggle);
    r.Bind("coinToggle", coinToggle);
    r.Bind("tabGroup", tabGroup);
    r.Bind("iosDetailGroup", iosDetailGroup);
    r.Bind("iosPrivacyBtn", iosPrivacyBtn);
    r.Bind("iosServiceBtn", iosServiceBtn);
}

void HomeShopUI::OnOpen() {
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    if (HomeShopItem* tmpl = shopItemTmpl.Get()) tmpl->NodePtr()->SetActive(false);
    // Joins the toggle to its group before binding the handler, so a change caused by joining does
    // not reach the handler. A missing toggle is skipped and the other tabs still work.
    auto tab = [this](engine::Toggle* toggle, void (HomeShopUI::*handler)(bool)) {
        if (!toggle) return;
        if (engine::ToggleGroup* group = tabGroup.Get()) toggle->SetGroup(group);
        buttons_.Toggled(toggle, [this, handler](bool on) { (this->*handler)(on); });
    };
    tab(cardPackToggle.Get(), &HomeShopUI::OnCardPackToggle);
    tab(specificToggle.Get(), &HomeShopUI::OnSpecificToggle);
    tab(coinToggle.Get(), &HomeShopUI::OnCoinToggle);
    // The first list is drawn directly, without waiting for a toggle to report a change.
    ShowGoods(ShopGoodType::CardPack);
    MarkTabs();
    if (engine::Node* group = iosDetailGroup.Get()) group->SetActive(false);
    buttons_.Click(iosPrivacyBtn.Get(), [this] { OnClickPrivacy(); });
    buttons_.Click(iosServiceBtn.Get(), [this] { OnClickService(); });
}

// Gives 1, 0 or -1: orders 5 and 2 give 1 - 0 = 1, and equal orders give 0.
int HomeShopUI::CompareBySort(const ShopCfg& a, const ShopCfg& b) {
    // The sign of a minus b, without overflowing for far-apart values.
    return (a.sortOrder > b.sortOrder) - (a.sortOrder < b.sortOrder);
}

void HomeShopUI::ShowGoods(ShopGoodType kind) {
    goodsList_.clear();
    for (const ShopCfg* row : ConfigTables::GetAll<ShopCfg>()) {
        if (row && row->type == kind) goodsList_.push_back(row);
    }
    // std::sort does not keep the order of equal elements, so goods that share a sortOrder have no
    // fixed order among themselves.
    std::sort(goodsList_.begin(), goodsList_.end(),
              [](const ShopCfg* a, const ShopCfg* b) { return CompareBySort(*a, *b) < 0; });
    HomeShopItem* tmpl = shopItemTmpl.Get();
    engine::Node* grid = itemGrid.Get();
    std::size_t i = 0;
    for (const ShopCfg* row : goodsList_) {
        if (i >= itemPool_.size()) {
            // Without a template or grid no item can be added, but goods that fit the existing
            // pool have already been drawn.
            if (!tmpl || !grid) break;
            engine::Node* made = grid->AddChild(CloneRefs::CloneTemplate(*tmpl->NodePtr()), false);
            itemPool_.push_back(made->GetComponent<HomeShopItem>());
        }
        HomeShopItem* item = itemPool_[i++];
        item->NodePtr()->SetActive(true);
        item->Setup(*row);
    }
    // Here i equals the number of goods drawn; with 3 goods and a pool of 5, items 3 and 4 are
    // hidden so they do not show an earlier tab's goods.
    for (; i < itemPool_.size(); ++i) itemPool_[i]->NodePtr()->SetActive(false);
}

void HomeShopUI::MarkTabs() {
    // Reads the state of each toggle instead of relying on which one changed, so the colours come
    // out right whatever order the changes arrive in.
    for (engine::Toggle* toggle : {cardPackToggle.Get(), specificToggle.Get(), coinToggle.Get()}) {
        engine::Image* picture = toggle ? toggle->GetNode().GetComponent<engine::Image>() : nullptr;
        if (picture) picture->SetColor(toggle->IsOn() ? ActiveTabColor : InactiveTabColor);
    }
}

// Switching tabs can report the old tab going off as well as the new one coming on. Both reports
// refresh the colours, but only the second plays the sound and rebuilds the list, so the tab being
// left does not draw its goods again.
void HomeShopUI::OnTab(bool on, ShopGoodType kind) {
    MarkTabs();
    if (!on) return;
    if (UIManager* manager = Manager()) manager->Audio().PlaySound("UI_CommonOpen");
    if (engine::Node* group = itemGroup.Get()) group->SetActive(true);
    ShowGoods(kind);
}

void HomeShopUI::OnCardPackToggle(bool on) {
    OnTab(on, ShopGoodType::CardPack);
}

void HomeShopUI::OnSpecificToggle(bool on) {
    OnTab(on, ShopGoodType::Specific);
}

void HomeShopUI::OnCoinToggle(bool on) {
    OnTab(on, ShopGoodType::CoinPack);
}

void HomeShopUI::OnClickPrivacy() {
    DocumentLinks::OpenPrivacyPolicy(Platform());
}

void HomeShopUI::OnClickService() {
    DocumentLinks::OpenTermsOfService(Platform());
}

}  // namespace quillfen
