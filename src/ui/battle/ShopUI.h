// ShopUI: the battle shop screen, where the player buys roles between fights:
// a row of five offer slots, a refresh button with its price and a lock
// toggle. The role shop holds everything (offers, prices, the lock, what a
// refresh costs and whether the run can pay it); the screen sets every slot up
// from the shop and the roles the player owns, redraws one slot when the shop
// says its offer changed, colours the refresh price by the run's coins, and
// turns its two buttons into calls of the shop.
//
// Opened by the wait-for-start round state, the HUD's shop button and a paid
// refresh; closed by the countdown, the round's completion and the battle
// scene's end. Listens only while open.
//
// Template references: "shopItems" (the five slot objects, each with an
// offer slot component), "refreshBtn", "refreshTxt", "lockBtn", "lockImg", "lockTxt" (the lock's state);
// properties "lockSprite" and "unLockSprite" (atlas sprite paths; empty: the image's plain colour).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class IShopOfferSlot;

class ShopUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "ShopUI";
    static constexpr std::string_view UnlockedKey = "UI_ShopLock_Off";
    static constexpr std::string_view LockedKey = "UI_ShopLock_On";
    static constexpr engine::Color AffordColor{1, 1, 1, 1};
    static constexpr engine::Color ShortColor{1, 0, 0, 1};

    std::string_view TypeName() const override { return ClassName; }
    void ReadProperties(const engine::PrefabProperties& properties);
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    // Puts the shop's offer item under every slot that has no offer view yet.
    void PlaceOfferItems();

    void RefreshShopItems();
    void ObserverRefreshItem(int index);
    void ObserverRefreshCoin();
    void OnClickLock();
    void OnClickRefresh();

    // The slot component on slot object i, or null.
    IShopOfferSlot* Slot(std::size_t index) const;
    std::size_t SlotCount() const { return shopItems.size(); }
    // Test seam: the shop tests check the lock shows closed.
    bool ShowsLocked() const;

    std::vector<engine::NodeHandle> shopItems;
    engine::ComponentRef<engine::Button> refreshBtn;
    engine::ComponentRef<engine::Text> refreshTxt;
    engine::ComponentRef<engine::Button> lockBtn;
    engine::ComponentRef<engine::Image> lockImg;
    engine::ComponentRef<engine::Text> lockTxt;
    // Every offer's count of copies owned, read again from the board (a merge changes it).
    void RefreshOwnedCounts();
    std::string lockSprite;
    std::string unLockSprite;

private:
    ButtonBindings buttons_;
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    void ShowLock();
};

}  // namespace quillfen
