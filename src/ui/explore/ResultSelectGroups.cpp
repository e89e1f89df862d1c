/*
 * Lets the player pick candidates of a dialog result by tapping their views, and reports the picks
 * as indices. Setup has the derived group build one view per candidate, then fixes how many picks
 * are required. Each view's click callback leads to OnCandidateTapped, which lets CandidatePicks
 * apply the rule, gives the derived group its AfterTap step and rewrites the counter. Indices tie
 * everything together: view, pick, reward amount and answer all refer to the same position in the
 * payload's list, so no entry may be dropped while building.
 */
#include "ui/explore/ResultSelectGroups.h"

#include <algorithm>

#include "assets/AtlasCache.h"
#include "config/BattleItemType.h"
#include "config/EquipmentCfg.h"
#include "config/RoleCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "explore/dialog/DialogResultInfo.h"
#include "explore/dialog/SelectionRules.h"
#include "ui/explore/DialogTexts.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

using dialogscreens::FormatText;
using dialogscreens::SetShown;

// --- the picks ---

void CandidatePicks::Release(Place& place) {
    // Frees the place's content only. The caller settles the place itself: an unpick adds it to
    // freePlaces_, a move clears all places.
    if (engine::Image* marker = place.marker.Get()) marker->GetNode().SetActive(false);
    pool_.push_back(place.marker);
    // The marker has to be in the pool before this reset, which drops the place's reference to it
    // and clears used, so Picked skips the place.
    place = Place{};
    --count_;
}

// Does not check the rule itself: OnTap calls it only for a candidate that is not picked yet and
// while there is room for one more.
void CandidatePicks::Pick(int index, engine::Node& item, engine::Image* markerTemplate, engine::Node* markerParent) {
    engine::ComponentRef<engine::Image> marker;
    if (!pool_.empty()) {
        marker = pool_.back();
        pool_.pop_back();
        if (engine::Image* m = marker.Get()) m->GetNode().SetActive(true);
    } else if (markerTemplate && markerParent) {
        engine::Node* copy = markerParent->AddChild(dialogscreens::CloneTemplate(markerTemplate->GetNode()), true);
        copy->SetActive(true);
        copy->SetLocalScale({1.0f, 1.0f, 1.0f});
        marker = copy->GetComponent<engine::Image>();
        ++markers_;
    }
    // With an empty pool and no template or container there is no marker to move. The pick is
    // still recorded and counted, only without a visible mark.
    if (engine::Image* m = marker.Get()) m->GetNode().SetPosition(item.Position());
    // The last freed place is filled first, and Picked answers in place order, not in order of
    // tapping. With three required and 4, 7, 9 picked, unpicking 7 and then 4 frees places 1 and
    // 0; tapping 2 and then 5 gives 2, 5, 9.
    std::size_t at = places_.size();
    if (!freePlaces_.empty()) {
        at = freePlaces_.back();
        freePlaces_.pop_back();
    } else {
        places_.emplace_back();
    }
    places_[at] = Place{index, marker, true};
    ++count_;
}

CandidatePicks::Tap CandidatePicks::OnTap(int index, engine::Node& item, engine::Image* markerTemplate,
                                          engine::Node* markerParent) {
    // Existing picks are searched before the count is looked at, so a picked candidate can be
    // unpicked even when the required number is reached.
    for (std::size_t at = 0; at < places_.size(); ++at) {
        if (places_[at].used && places_[at].index == index) {
            Release(places_[at]);
            freePlaces_.push_back(at);
            return Tap::Unpicked;
        }
    }
    if (count_ < needCount_) {
        Pick(index, item, markerTemplate, markerParent);
        return Tap::Picked;
    }
    // Only a requirement of one moves the pick. With two or more the player must unpick first, and
    // with a requirement of 0 every tap ends as Refused.
    if (needCount_ == 1) {
        for (Place& place : places_) {
            if (place.used) Release(place);
        }
        // Both lists are emptied together, since an index left in freePlaces_ would point past the
        // end of places_. The new pick lands in place 0 and takes the marker just returned to the
        // pool.
        places_.clear();
        freePlaces_.clear();
        Pick(index, item, markerTemplate, markerParent);
        return Tap::Moved;
    }
    return Tap::Refused;
}

std::vector<int> CandidatePicks::Picked() const {
    std::vector<int> picked;
    for (const Place& place : places_) {
        if (place.used) picked.push_back(place.index);
    }
    return picked;
}

// --- the shared mechanics ---

void SelectionGroupBase::BindReferences(engine::PrefabReferences& r) {
    r.Bind("selectImg", selectImg);
    r.Bind("list", list);
    r.Bind("selectGroup", selectGroup);
    r.Bind("decTxt", decTxt);
    r.Bind("effectNone", effectNone);
}

void SelectionGroupBase::Setup(const DialogResultInfo& result) {
    const auto key = decKeyTable_.find(static_cast<int>(result.resType));
    // A result type missing from the group's table leaves the key empty instead of failing.
    decKey_ = key != decKeyTable_.end() ? key->second : std::string();
    const int candidates = BuildCandidates(result);
    // Here the required number keeps its initial 0, which equals the 0 picks. The group counts as
    // complete at once and answers an empty list, so the dialog can go on.
    if (candidates == 0) {
        SetShown(effectNone.Get(), true);
        if (engine::Text* t = decTxt.Get()) t->SetText(Localization::GetText(decKey_));
    } else {
        SetShown(effectNone.Get(), false);
        // The dialog system accepts the finish by the same rule, so the screen asks it rather than repeat it.
        picks_.SetNeedCount(SelectionRules::Required(result.value, static_cast<std::size_t>(candidates)));
        WriteCounter();
    }
    AfterSetup(result);
}

void SelectionGroupBase::WriteCounter() {
    if (engine::Text* t = decTxt.Get()) {
        t->SetText(Localization::GetText(decKey_) + " (" + std::to_string(picks_.Count()) + "/" +
                   std::to_string(picks_.NeedCount()) + ")");
    }
}

bool SelectionGroupBase::OnCandidateTapped(engine::Node* item, int index) {
    // A tap without a node changes nothing and answers true directly, without asking Answer, which
    // a derived group may override.
    if (!item) return true;
    const CandidatePicks::Tap tap = picks_.OnTap(index, *item, selectImg.Get(), selectGroup.Get());
    // The picks are already updated at this point, so AfterTap sees the new count. It is called
    // for refused taps as well.
    AfterTap(tap, index);
    WriteCounter();
    return Answer(tap);
}

bool SelectionGroupBase::IsResultGroupHandled() {
    // Equality is enough because OnTap adds a pick only below the required number, so the count
    // cannot pass it.
    return picks_.Count() == picks_.NeedCount();
}

DialogResultBase::Selection SelectionGroupBase::GetFinishArgs() {
    return picks_.Picked();
}

// --- roles ---

ResultSelectRoleGroup::ResultSelectRoleGroup()
    : SelectionGroupBase({{15, "UI_dialog_select_gain_role"},
                          {16, "UI_dialog_select_lose_role"},
                          {17, "UI_dialog_select_upgrade_role"},
                          {18, "UI_dialog_select_downgrade_role"}}) {}

void ResultSelectRoleGroup::BindReferences(engine::PrefabReferences& r) {
    SelectionGroupBase::BindReferences(r);
    r.Bind("roleView", roleView);
}

int ResultSelectRoleGroup::BuildRoleViews(const std::vector<const RoleCfg*>& roles) {
    RoleView* source = roleView.Get();
    engine::Node* parent = list.Get();
    // Without a template or container no view can be tapped, so 0 is returned even if there are
    // roles. Setup then treats the group as having no candidates and it can still be finished.
    if (!source || !parent) return 0;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        RoleView* view = dialogscreens::CopyRoleView(*source, *parent);
        // A null role still gets a view and a callback, which keeps later indices in line with the
        // payload.
        if (roles[i]) view->Setup(*roles[i], true);
        // The callback keeps a bare pointer to this group, so the group must live as long as its
        // views can be clicked. The index is captured by value because the loop variable is gone
        // by then.
        view->onClickEvent = [this, index = static_cast<int>(i)](engine::Node* item, const RoleCfg*) {
            return OnCandidateTapped(item, index);
        };
    }
    return static_cast<int>(roles.size());
}

int ResultSelectRoleGroup::BuildCandidates(const DialogResultInfo& result) {
    // A payload holding another alternative yields null here and counts as no candidates.
    const auto* roles = std::get_if<std::vector<const RoleCfg*>>(&result.payload);
    return roles ? BuildRoleViews(*roles) : 0;
}

// --- roles with a reward ---

ResultSelectRoleRewardGroup::ResultSelectRoleRewardGroup()
    : ResultSelectRoleGroup(std::map<int, std::string>{{19, "UI_Dialog_SelectLoseRoleReward_Interest"},
                                                       {20, "UI_Dialog_SelectDowngradeRoleReward_Income"}}) {}

void ResultSelectRoleRewardGroup::BindReferences(engine::PrefabReferences& r) {
    ResultSelectRoleGroup::BindReferences(r);
    r.Bind("rewardGroup", rewardGroup);
    r.Bind("rewardImag", rewardImag);
    r.Bind("rewardNumTxt", rewardNumTxt);
    r.Bind("rewardTypeTxt", rewardTypeTxt);
}

int ResultSelectRoleRewardGroup::BuildCandidates(const DialogResultInfo& result) {
    const auto* offer = std::get_if<RoleRewardCandidates>(&result.payload);
    // The amounts run parallel to the roles and are looked up by the same index on each tap.
    rewardValues_ = offer ? offer->amounts : std::vector<std::int32_t>{};
    return offer ? BuildRoleViews(offer->roles) : 0;
}

void ResultSelectRoleRewardGroup::AfterSetup(const DialogResultInfo& result) {
    const auto kind = static_cast<BattleItemType>(result.rewardType);
    std::string name;
    if (kind == BattleItemType::Interest) {
        name = Localization::GetText("ITEM_Interest");
        rewardFormatKey_ = "UI_AddPerc";
    } else if (kind == BattleItemType::BaseIncome) {
        name = Localization::GetText("ITEM_Income");
        rewardFormatKey_ = "UI_Add";
    }
    // For any other reward type the format key stays empty: icon and type text keep what the
    // template has, and AfterTap writes the plain number.
    if (!rewardFormatKey_.empty()) {
        if (engine::Image* image = rewardImag.Get()) {
            const AtlasSprite* sprite = UiFormat::GetBattleItemIcon(kind);
            image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
        }
        if (engine::Text* t = rewardTypeTxt.Get()) t->SetText(name);
    }
    if (engine::Node* line = rewardGroup.Get()) line->SetActive(false);
}

std::int32_t ResultSelectRoleRewardGroup::RewardOf(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < rewardValues_.size()
               ? rewardValues_[static_cast<std::size_t>(index)]
               : 0;
}

// Keeps rewardSum_ equal to the total of the picked candidates' amounts by applying each tap's
// change. With amounts 5, 8, 3 and two required, picking 0 and 2 gives 8, and unpicking 0 leaves
// 3.
void ResultSelectRoleRewardGroup::AfterTap(CandidatePicks::Tap tap, int index) {
    switch (tap) {
        case CandidatePicks::Tap::Unpicked:
            rewardSum_ -= RewardOf(index);
            break;
        case CandidatePicks::Tap::Picked:
            rewardSum_ += RewardOf(index);
            break;
        case CandidatePicks::Tap::Moved:
            // A move has dropped the only earlier pick, so the sum is replaced, not added to.
            rewardSum_ = RewardOf(index);
            break;
        case CandidatePicks::Tap::Refused:
            break;
    }
    // Unpicking the last candidate hides the line again.
    if (engine::Node* line = rewardGroup.Get()) line->SetActive(Picks().Count() > 0);
    if (engine::Text* t = rewardNumTxt.Get()) {
        t->SetText(rewardFormatKey_.empty() ? std::to_string(rewardSum_)
                                            : FormatText(Localization::GetText(rewardFormatKey_), rewardSum_));
    }
}

// --- equipment ---

ResultSelectEquipmentGroup::ResultSelectEquipmentGroup()
    : SelectionGroupBase({{201, "UI_dialog_select_gain_equipment"}}) {}

void ResultSelectEquipmentGroup::BindReferences(engine::PrefabReferences& r) {
    SelectionGroupBase::BindReferences(r);
    r.Bind("itemView", itemView);
}

int ResultSelectEquipmentGroup::BuildCandidates(const DialogResultInfo& result) {
    const auto* items = std::get_if<std::vector<const EquipmentCfg*>>(&result.payload);
    ItemView* source = itemView.Get();
    engine::Node* parent = list.Get();
    // Zero covers both a payload of another kind and a missing template or container.
    if (!items || !source || !parent) return 0;
    for (std::size_t i = 0; i < items->size(); ++i) {
        ItemView* view = dialogscreens::CopyItemView(*source, *parent);
        if ((*items)[i]) view->Setup(*(*items)[i], true);
        view->onClickEvent = [this, index = static_cast<int>(i)](engine::Node* item,
                                                                 const std::shared_ptr<EquipmentItem>&) {
            return OnCandidateTapped(item, index);
        };
    }
    // Null entries are counted too, as each has a view that can be picked.
    return static_cast<int>(items->size());
}

}  // namespace quillfen
