// TraderUI: a trader met on the explore map. Shows the trader's name and
// description and one good per slot (TraderItem) at the visit's prices, sells
// through the trader system, offers a rewarded video for a few coins at most
// once per visit, and ends the visit with its finish button, after which the
// run goes on. The trader system opens it and calls Setup; the screen closes
// when the trader system reports the end of the visit.
//
// Template references: "titleTxt", "desTxt", "showADGroup", "items" (list),
// "finishBtn", "showRewardAdsBtn" (the offer's button, under the offer group).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdOfferScreen.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class TraderInfoCfg;
class TraderItem;

class TraderUI : public UIBase, public AdOfferScreen {
public:
    static constexpr std::string_view ClassName = "TraderUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    // A screen taken down without its close (the UI root goes) leaves no listener behind.
    void OnDestroy() override;
    void Update(float deltaSeconds) override;

    // Once per visit: the trader's texts and slot i set up for good i at the visit's factor.
    void Setup(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor);
    // Offers the rewarded video when one is ready (at most once per visit), else asks for one.
    void ShowADGroup() override;
    void OnClickFinish();
    void OnClickShowRewardAds();

    void ObserverTraderBuy(int index);
    void ObserverTraderFinish();
    void ObserverHideADGroup();

    // Test seam: the trader tests check the ad was offered and waits to show.
    bool AdOffered() const { return adOffered_; }
    bool AdShowPending() const { return adShowPending_; }

    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> desTxt;
    engine::NodeHandle showADGroup;
    std::vector<engine::ComponentRef<TraderItem>> items;
    engine::ComponentRef<engine::Button> finishBtn;
    engine::ComponentRef<engine::Button> showRewardAdsBtn;

private:
    void StopListening();

    bool adOffered_ = false;
    bool adShowPending_ = false;
    EventSubscriptions listeners_;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
