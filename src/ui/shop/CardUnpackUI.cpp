/*
 * Opening a pack runs as a chain: Setup stores the record and empties both rows, a tween sequence
 * plays the box, and its last callback calls DealCards. Taps then move cards between the two rows
 * until OnClickConfirm accepts the choice. Which row a card stands in is the only record of that
 * choice, read back as indices into the pack's item list. Cards are pooled in cardItems_, where
 * the first dealtCount_ entries belong to the current deal.
 */
#include "ui/shop/CardUnpackUI.h"

#include <algorithm>

#include "assets/AudioManager.h"
#include "config/CardPackCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/CloneRefs.h"
#include "ui/shop/ShopCardGroup.h"
#include "ui/shop/ShopCardItem.h"
#include "ui/shop/ShopText.h"

namespace quillfen {

void CardUnpackUI::BindReferences(engine::PrefabReferences& r) {
    UIBase::BindReferences(r);
    r.Bind("packGroup", packGroup);
    r.Bind("keepGroup", keepGroup);
    r.Bind("cardItemTmpl", cardItemTmpl);
    r.Bind("confirmBtn", confirmBtn);
    r.Bind("numKeepTxt", numKeepTxt);
    r.Bind("boxGroup", boxGroup);
    r.Bind("boxStartPoint", boxStartPoint);
    r.Bind("boxEndPoint", boxEndPoint);
    r.Bind("boxItem", boxItem);
    r.Bind("lightGroup", lightGroup);
}

void CardUnpackUI::Update(float) {
    if constexpr (kDeveloperReplay) {
        // Development builds deal again while W is held.
        if (Platform().KeyHeld(DeviceKey::W)) PlayBoxAnimation();
    }
}

// A missing config row and a negative configured count both give 0, so the comparisons with the
// keep row's size never work with a negative limit.
int CardUnpackUI::KeepCount() const {
    return packCfg_ ? std::max(0, packCfg_->keepCount) : 0;
}

// Switches the text's parent node, so whatever else stands under that parent appears and
// disappears with the number.
void CardUnpackUI::ShowKeepLine(bool show) {
    if (engine::Text* text = numKeepTxt.Get()) {
        if (engine::Node* line = text->NodePtr()->Parent()) line->SetActive(show);
    }
}

void CardUnpackUI::Setup(const CardPackRecord& pack) {
    // The line may still show the previous pack's number, so it stays hidden until DealCards has a
    // new one to show.
    ShowKeepLine(false);
    // Kept by value because the deal runs later, from the animation's callback, when the caller's
    // record may have changed or gone.
    pack_ = pack;
    packCfg_ = ConfigTables::Get<CardPackCfg>(pack.cardPackID);
    // Without its row the pack has no keep count: none of its cards can be kept.
    if (!packCfg_) engine::Log::Error("ui", "No card pack row " + pack.cardPackID + "; no card of it can be kept");
    if (ShopCardGroup* row = packGroup.Get()) row->RemoveAll();
    if (ShopCardGroup* row = keepGroup.Get()) row->RemoveAll();
    if (ShopCardItem* tmpl = cardItemTmpl.Get()) tmpl->NodePtr()->SetActive(false);
    // Nothing can be confirmed until this pack's cards are dealt.
    if (engine::Button* button = confirmBtn.Get()) button->SetInteractable(false);
    PlayBoxAnimation();
}

void CardUnpackUI::PlayBoxAnimation() {
    engine::Node* box = boxItem.Get();
    engine::Node* self = NodePtr();
    if (!box || !self) return;
    box->SetLocalScale({1, 1, 1});
    if (engine::Node* start = boxStartPoint.Get()) box->SetLocalPosition(start->LocalPosition());
    if (engine::CanvasGroup* light = lightGroup.Get()) light->SetAlpha(0.0f);
    if (engine::CanvasGroup* group = boxGroup.Get()) group->SetAlpha(1.0f);

    // Without an end point the target is the box's current position, so the move step keeps its
    // time but goes nowhere.
    const engine::Vector3 end = boxEndPoint ? boxEndPoint->LocalPosition() : box->LocalPosition();
    engine::ComponentRef<engine::CanvasGroup> light = lightGroup;
    engine::ComponentRef<engine::CanvasGroup> group = boxGroup;
    // The reference is captured by value and tested on each call, so a group that is missing reads
    // as 0 and ignores writes.
    auto alphaTo = [](engine::ComponentRef<engine::CanvasGroup> g, float to, float seconds) {
        return engine::Tweens::Float([g] { return g ? g->Alpha() : 0.0f; },
                                     [g](float a) {
                                         if (g) g->SetAlpha(a);
                                     },
                                     to, seconds);
    };
    engine::Tweens::Shake shake;
    shake.strength = {0.3f, 0.3f, 0.3f};
    shake.vibrato = 5;
    shake.randomness = 90.0f;
    shake.fadeOut = false;
    engine::NodeHandle boxHandle = box->Handle();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::LocalMove(*box, end, 0.1f))
        .Append(alphaTo(light, 1.0f, 0.1f))
        .Append(engine::Tweens::ShakeScale(*box, 0.3f, shake))
        .AppendCallback([boxHandle] {
            // The shake is set not to fade out, so the scale is put back to exactly 1 here.
            if (engine::Node* b = boxHandle.Get()) b->SetLocalScale({1, 1, 1});
        })
        .AppendInterval(0.9f)
        .AppendCallback([self, alphaTo, group] { alphaTo(group, 0.0f, 0.3f).SetLink(*self); })
        .AppendInterval(0.2f)
        .AppendCallback([this] { DealCards(); });
    // The callbacks hold this and self as raw pointers, so the sequence is tied to the screen's
    // node and must not outlive it.
    sequence.SetLink(*self);
}

// Two counters run here: i is the place in the pack record, dealtCount_ the place in the card
// pool. They part when an item is skipped. With items A, X, B and no role row for X, A and B take
// pool slots 0 and 1 but are set up with indices 0 and 2, so a choice still points at the right
// item of the record.
void CardUnpackUI::DealCards() {
    // A replayed deal starts from empty rows, as a new pack does.
    if (ShopCardGroup* row = packGroup.Get()) row->RemoveAll();
    if (ShopCardGroup* row = keepGroup.Get()) row->RemoveAll();
    ShopCardItem* tmpl = cardItemTmpl.Get();
    ShopCardGroup* pack = packGroup.Get();
    ShopCardGroup* keep = keepGroup.Get();
    engine::Node* box = boxItem.Get();
    dealtCount_ = 0;
    for (std::size_t i = 0; i < pack_.packItems.size(); ++i) {
        const std::string& roleId = pack_.packItems[i];
        if (static_cast<std::size_t>(dealtCount_) >= cardItems_.size()) {
            if (!tmpl) break;
            engine::Node* made = tmpl->NodePtr()->Parent()->AddChild(CloneRefs::CloneTemplate(*tmpl->NodePtr()), false);
            cardItems_.push_back(made->GetComponent<ShopCardItem>());
        }
        ShopCardItem* card = cardItems_[static_cast<std::size_t>(dealtCount_)];
        // A skipped item leaves dealtCount_ alone, so the next item uses the same slot, even one
        // cloned just now.
        if (!card || !ConfigTables::Has<RoleCfg>(roleId + "_1")) continue;
        ++dealtCount_;
        card->Setup(static_cast<int>(i), roleId);
        card->onClickAction = [this](ShopCardItem& c) { OnClickCard(c); };
        engine::Node* node = card->NodePtr();
        node->SetActive(true);
        // A local position depends on the parent, so the card joins the keep row's node before it
        // is placed at the box. Insert takes it into the pack row only afterwards.
        if (keep && keep->NodePtr()) node->SetParent(keep->NodePtr(), true);
        node->SetLocalScale({1, 1, 1});
        if (box) node->SetLocalPosition(box->LocalPosition());
        RaiseCardSortingOrder(*card);
        if (pack) pack->Insert(*card);
    }
    // Slots this deal does not use are hidden, not destroyed: after five cards, a deal of three
    // hides slots 3 and 4.
    for (std::size_t i = static_cast<std::size_t>(dealtCount_); i < cardItems_.size(); ++i) {
        if (cardItems_[i]) cardItems_[i]->NodePtr()->SetActive(false);
    }
    // Every deal binds the button again; without clearing first, one click would confirm once per
    // deal.
    buttons_.Clear();
    buttons_.Click(confirmBtn.Get(), [this] { OnClickConfirm(); });
    if (engine::Button* button = confirmBtn.Get()) button->SetInteractable(true);
    ShowKeepLine(true);
    RefreshKeepText();
}

// Each canvas inside the card gets its own sorting order, one above the screen's: 11 on a screen
// at 10.
void CardUnpackUI::RaiseCardSortingOrder(ShopCardItem& card) {
    for (engine::Canvas* canvas : card.NodePtr()->GetComponentsInChildren<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SortingOrder() + 1);
    }
}

// The goal is the smaller of the cards dealt and the keep count, so a short pack can still be
// completed: with 2 dealt, a keep count of 3 and 1 kept, the line asks for 1 more.
void CardUnpackUI::RefreshKeepText() {
    engine::Text* text = numKeepTxt.Get();
    if (!text) return;
    const int kept = keepGroup ? keepGroup->Count() : 0;
    const int remaining = std::min(dealtCount_, KeepCount()) - kept;
    if (remaining < 1) {
        text->SetText(Localization::GetText("UI_CardPack_done"));
    } else {
        text->SetText(ShopText::Format(Localization::GetText("UI_CardPack_remain"), {std::to_string(remaining)}));
    }
}

// The card's present row decides the direction. Moving into the keep row needs a free place, while
// moving back to the pack row has no limit.
void CardUnpackUI::OnClickCard(ShopCardItem& card) {
    ShopCardGroup* pack = packGroup.Get();
    ShopCardGroup* keep = keepGroup.Get();
    if (!pack || !keep) return;
    ShopCardGroup* target = pack;
    if (card.Group() == pack) {
        if (KeepCount() - keep->Count() < 1) {
            UIManager::ShowTip(Localization::GetText("UI_NoMoreSelect"));
            PlaySound("UI_Refused");
            RefreshKeepText();
            return;
        }
        target = keep;
    }
    PlaySound("UI_Card_Move");
    // Leaves the old row before joining the new one, so the card is not counted in both.
    if (ShopCardGroup* from = card.Group()) from->Remove(card);
    target->Insert(card);
    RefreshKeepText();
}

// Takes only the exact number, the same goal RefreshKeepText counts down to: with 5 dealt and a
// keep count of 3, keeping 2 is refused.
void CardUnpackUI::OnClickConfirm() {
    ShopCardGroup* keep = keepGroup.Get();
    const int kept = keep ? keep->Count() : 0;
    if (kept != std::min(dealtCount_, KeepCount())) {
        PlaySound("UI_Refused");
        UIManager::ShowTip(Localization::GetText("Tip_CardPackSelectErr"));
        return;
    }
    PlaySound("UI_CommonOpen");
    CardPackSystem* packs = LobbySystems::GetSystem<CardPackSystem>();
    if (!packs) {
        engine::Log::Error("ui", "No card-pack system to take the kept cards");
        return;
    }
    std::vector<std::int32_t> picks;
    for (int index : keep->GetMemberIndicesArray()) picks.push_back(index);
    // Until the next pack is dealt nothing more can be confirmed.
    if (engine::Button* button = confirmBtn.Get()) button->SetInteractable(false);
    packs->GrantPackRoles(picks);
    // Asked after the grant, so the answer reflects the packs left once this one is used; a
    // negative uid means there is none to show.
    const std::int64_t uid = packs->GetNewestPackUid();
    if (uid < 0) {
        Close();
    } else {
        packs->ShowUnpack(uid);
    }
}

void CardUnpackUI::PlaySound(std::string_view name) {
    if (UIManager* manager = Manager()) manager->Audio().PlaySound(name);
}

}  // namespace quillfen
