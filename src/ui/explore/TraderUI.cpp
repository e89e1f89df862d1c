/*
 * Shows a trader's goods and passes the player's actions on, leaving the trade itself to the
 * trader system. Setup fills the slots and tries to offer a rewarded video; the buttons then only
 * send requests. Results come back as events: a sold good clears its slot, a closed visit closes
 * the screen, a rewarded ad hides the offer. The listeners therefore have to be in place from
 * opening to closing.
 */
#include "ui/explore/TraderUI.h"

#include "battle/role/BattleRuntime.h"
#include "config/TraderInfoCfg.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "explore/ExploreEventKeys.h"
#include "explore/trader/TraderSystem.h"
#include "services/AdService.h"
#include "ui/shop/TraderItem.h"

namespace quillfen {

void TraderUI::BindReferences(engine::PrefabReferences& r) {
    UIBase::BindReferences(r);
    r.Bind("titleTxt", titleTxt);
    r.Bind("desTxt", desTxt);
    r.Bind("showADGroup", showADGroup);
    r.BindList("items", items);
    r.Bind("finishBtn", finishBtn);
    r.Bind("showRewardAdsBtn", showRewardAdsBtn);
}

void TraderUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Clear();
    buttons_.Click(finishBtn.Get(), [this] { OnClickFinish(); });
    buttons_.Click(showRewardAdsBtn.Get(), [this] { OnClickShowRewardAds(); });
    // Buttons are bound afresh on each open, but listeners are added only when there are none, so
    // a repeated open does not make every event arrive twice.
    if (!listeners_.Empty()) return;
    listeners_.Add(ExploreEventKeys::TraderSoldOut, this, &TraderUI::ObserverTraderBuy);
    listeners_.Add(ExploreEventKeys::TraderClosed, this, &TraderUI::ObserverTraderFinish);
    listeners_.Add(EventIds::AdRewarded, this, &TraderUI::ObserverHideADGroup);
}

void TraderUI::OnClose() {
    UIBase::OnClose();
    StopListening();
}

void TraderUI::OnDestroy() {
    StopListening();
}

void TraderUI::StopListening() {
    listeners_.Clear();
}

void TraderUI::Update(float /*deltaSeconds*/) {
    if (!adShowPending_) return;
    // Tries once more to show the offer if it is not visible after ShowADGroup. The pending flag
    // falls whether or not that worked, so there is one such try per offer.
    if (engine::Node* group = showADGroup.Get(); group && !group->ActiveInHierarchy()) group->SetActive(true);
    adShowPending_ = false;
}

void TraderUI::Setup(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor) {
    // The group has to be hidden before ShowADGroup at the end, which takes a visible group as an
    // offer already made and returns.
    if (engine::Node* group = showADGroup.Get()) group->SetActive(false);
    if (engine::Text* t = titleTxt.Get()) t->SetText(Localization::GetText(trader.name));
    if (engine::Text* t = desTxt.Get()) t->SetText(Localization::GetText(trader.desc));
    if (goods.size() > items.size()) {
        // The template has fewer slots than the visit has goods: the goods without a slot are not offered.
        engine::Log::Warning("ui", "TraderUI: " + std::to_string(goods.size()) + " goods for " +
                                       std::to_string(items.size()) + " slots; the rest are not offered");
    }
    // Stops at the shorter list: five goods and three slots fill slots 0 to 2.
    for (std::size_t a = 0; a < goods.size() && a < items.size(); ++a) {
        if (TraderItem* slot = items[a].Get()) slot->Setup(static_cast<int>(a), goods[a], priceFactor);
    }
    ShowADGroup();
}

void TraderUI::ShowADGroup() {
    if (adOffered_) return;
    AdService& ads = AdService::Instance();
    if (!ads.IsRewardedVideoReady()) {
        // The ad reward system asks again once the video has loaded.
        ads.LoadRewardedVideo();
        return;
    }
    engine::Node* group = showADGroup.Get();
    if (group && group->ActiveInHierarchy()) return;
    // Set only once a video is ready, so a call that merely started loading does not use up the
    // offer and a later call can still make it.
    adOffered_ = true;
    adShowPending_ = true;
    if (group) group->SetActive(true);
}

void TraderUI::OnClickFinish() {
    TraderSystem* trader = BattleRuntime::GetOptionalSystem<TraderSystem>(TraderSystem::ClassName);
    if (!trader) {
        // Outside a run there is no visit to end: the screen only closes.
        engine::Log::Error("ui", "TraderUI: no trader system to end the visit; the screen closes");
        Close();
        return;
    }
    // The screen does not close here; it waits for the TraderClosed event, which ends in
    // ObserverTraderFinish.
    trader->FinishTrade();
}

void TraderUI::OnClickShowRewardAds() {
    // Only asks for the ad. The offer stays visible until AdRewarded arrives.
    EventCenter::Instance().Publish(EventIds::ShowAdRequested);
}

void TraderUI::ObserverTraderBuy(int index) {
    // With three slots, 0 to 2 pass; an index outside the list is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    if (TraderItem* slot = items[static_cast<std::size_t>(index)].Get()) slot->Clear();
}

void TraderUI::ObserverTraderFinish() {
    Close();
}

void TraderUI::ObserverHideADGroup() {
    // adOffered_ stays true, so hiding the group does not open the way for a second offer.
    if (engine::Node* group = showADGroup.Get()) group->SetActive(false);
}

}  // namespace quillfen
