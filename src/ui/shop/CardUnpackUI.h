// CardUnpackUI: the screen on which the player opens one card pack. A pack box
// drops in and shakes, then the pack's role cards are dealt into the pack row;
// the player moves the pack's keep count of them into the keep row and
// confirms. The kept cards join the role collection through the card-pack
// system, which then opens the newest pack left on this same screen, or the
// screen closes after the last one. Only the card-pack system opens it.
//
// The confirm button stays non-interactable from Setup until the cards are
// dealt, so a confirm during the box animation can never use a pack up unseen.
// Development builds replay the box and the deal while the replay key (W) is held;
// a replayed deal first empties both rows, so every dealt card stands in one row.
//
// Template references: "packGroup", "keepGroup", "cardItemTmpl", "confirmBtn",
// "numKeepTxt", "boxGroup", "boxStartPoint", "boxEndPoint", "boxItem", "lightGroup".
#pragma once

#include <string_view>
#include <vector>

#include "core/BuildFlags.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/player/CardPackRecord.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class CardPackCfg;
class ShopCardGroup;
class ShopCardItem;

class CardUnpackUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "CardUnpackUI";
    static constexpr float kDealSeconds = 1.6f;
    static constexpr bool kDeveloperReplay = kDevelopmentBuild;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Update(float deltaSeconds) override;

    void Setup(const CardPackRecord& pack);
    void OnClickConfirm();
    void OnClickCard(ShopCardItem& card);
    void PlayBoxAnimation();
    void DealCards();
    void RefreshKeepText();
    void RaiseCardSortingOrder(ShopCardItem& card);

    // Test seam: the unpack tests count the cards dealt.
    int DealtCount() const { return dealtCount_; }

    int KeepCount() const;
    // Test seam: the unpack tests read the cards and the pack shown.
    const std::vector<ShopCardItem*>& CardItems() const { return cardItems_; }
    const CardPackRecord& Pack() const { return pack_; }

    engine::ComponentRef<ShopCardGroup> packGroup;
    engine::ComponentRef<ShopCardGroup> keepGroup;
    engine::ComponentRef<ShopCardItem> cardItemTmpl;
    engine::ComponentRef<engine::Button> confirmBtn;
    engine::ComponentRef<engine::Text> numKeepTxt;
    engine::ComponentRef<engine::CanvasGroup> boxGroup;
    engine::NodeHandle boxStartPoint;
    engine::NodeHandle boxEndPoint;
    engine::NodeHandle boxItem;
    engine::ComponentRef<engine::CanvasGroup> lightGroup;

private:
    ButtonBindings buttons_;
    void PlaySound(std::string_view name);
    void ShowKeepLine(bool show);

    CardPackRecord pack_;
    const CardPackCfg* packCfg_ = nullptr;
    std::vector<ShopCardItem*> cardItems_;
    int dealtCount_ = 0;
};

}  // namespace quillfen
