// The three result groups that let the player pick candidates of a dialog
// result: roles to gain, give up, raise or lower (ResultSelectRoleGroup),
// roles to give up or lower for a reward each (ResultSelectRoleRewardGroup),
// and equipment to gain (ResultSelectEquipmentGroup).
//
// They share one picking rule. Candidates are named by their index in the
// result's candidate array. A tap on a picked candidate unpicks it; a tap on
// another picks it while fewer than the required number are picked, moves the
// single pick when exactly one is required, and is refused otherwise. Pick
// markers are pooled. The description ends with "(picks/required)". The
// group is complete when both numbers are equal; its answer is the picked
// indices. The required number is the smaller of the result's amount and the
// number of candidates, and never below 0, so the screen can always finish.
//
// Template references: "selectImg" (the marker), "list" (the candidate
// views' container), "selectGroup" (the markers' container), "decTxt",
// "effectNone" (shown without candidates), and the view template: "roleView"
// or "itemView". The reward group adds "rewardGroup", "rewardImag",
// "rewardNumTxt", "rewardTypeTxt".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/explore/ResultBaseGroup.h"

namespace quillfen {

class ItemView;
class RoleCfg;
class RoleView;

// The picks of one selection group: which candidate holds which marker, in
// places numbered from 0. A new pick takes the place the most recent unpick
// freed (when no later pick took it), else a new place after all used ones;
// Clear frees every place. The answer lists the picks by place.
class CandidatePicks {
public:
    enum class Tap { Unpicked, Picked, Moved, Refused };

    void SetNeedCount(int count) { needCount_ = count; }
    int NeedCount() const { return needCount_; }
    int Count() const { return count_; }
    // Applies the picking rule to a tap on candidate index, whose view is item.
    Tap OnTap(int index, engine::Node& item, engine::Image* markerTemplate, engine::Node* markerParent);
    std::vector<int> Picked() const;
    // Test seam: the selection tests count every marker made so far (shown or pooled).
    std::size_t MarkerCount() const { return markers_; }

private:
    struct Place {
        int index = -1;
        engine::ComponentRef<engine::Image> marker;
        bool used = false;
    };
    void Pick(int index, engine::Node& item, engine::Image* markerTemplate, engine::Node* markerParent);
    void Release(Place& place);

    int needCount_ = 0;
    int count_ = 0;
    std::vector<Place> places_;
    std::vector<std::size_t> freePlaces_;
    std::vector<engine::ComponentRef<engine::Image>> pool_;
    std::size_t markers_ = 0;
};

// The picking mechanics of the three groups; each adds its candidates' views.
class SelectionGroupBase : public ResultBaseGroup {
public:
    void BindReferences(engine::PrefabReferences& references) override;
    DialogResultBase::Selection GetFinishArgs() override;
    void Setup(const DialogResultInfo& result) override;
    bool IsResultGroupHandled() override;

    // The views' tap callback: item is the tapped view's node, index its candidate's place in the list.
    bool OnCandidateTapped(engine::Node* item, int index);

    const CandidatePicks& Picks() const { return picks_; }
    int NeedCount() const { return picks_.NeedCount(); }

    engine::ComponentRef<engine::Image> selectImg;
    engine::NodeHandle list;
    engine::NodeHandle selectGroup;
    engine::ComponentRef<engine::Text> decTxt;
    engine::ComponentRef<engine::Text> effectNone;

protected:
    explicit SelectionGroupBase(std::map<int, std::string> decKeyTable) : decKeyTable_(std::move(decKeyTable)) {}
    // Makes one view per candidate under list and returns how many there are.
    virtual int BuildCandidates(const DialogResultInfo& result) = 0;
    // After Setup's own work (reward line).
    virtual void AfterSetup(const DialogResultInfo& /*result*/) {}
    // After a tap changed (or kept) the picks, before the counter is written.
    virtual void AfterTap(CandidatePicks::Tap /*tap*/, int /*index*/) {}
    // What the tap callback answers.
    virtual bool Answer(CandidatePicks::Tap /*tap*/) const { return true; }
    void WriteCounter();

private:
    std::map<int, std::string> decKeyTable_;
    std::string decKey_;
    CandidatePicks picks_;
};

class ResultSelectRoleGroup : public SelectionGroupBase {
public:
    static constexpr std::string_view ClassName = "ResultSelectRoleGroup";

    ResultSelectRoleGroup();
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    engine::ComponentRef<RoleView> roleView;

protected:
    explicit ResultSelectRoleGroup(std::map<int, std::string> decKeyTable)
        : SelectionGroupBase(std::move(decKeyTable)) {}
    int BuildCandidates(const DialogResultInfo& result) override;
    int BuildRoleViews(const std::vector<const RoleCfg*>& roles);
};

class ResultSelectRoleRewardGroup : public ResultSelectRoleGroup {
public:
    static constexpr std::string_view ClassName = "ResultSelectRoleRewardGroup";

    ResultSelectRoleRewardGroup();
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    engine::NodeHandle rewardGroup;
    engine::ComponentRef<engine::Image> rewardImag;
    engine::ComponentRef<engine::Text> rewardNumTxt;
    engine::ComponentRef<engine::Text> rewardTypeTxt;

protected:
    int BuildCandidates(const DialogResultInfo& result) override;
    void AfterSetup(const DialogResultInfo& result) override;
    void AfterTap(CandidatePicks::Tap tap, int index) override;

private:
    // A reward list shorter than the candidates counts the missing ones as 0.
    std::int32_t RewardOf(int index) const;

    std::vector<std::int32_t> rewardValues_;
    int rewardSum_ = 0;
    std::string rewardFormatKey_;
};

class ResultSelectEquipmentGroup : public SelectionGroupBase {
public:
    static constexpr std::string_view ClassName = "ResultSelectEquipmentGroup";

    ResultSelectEquipmentGroup();
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    engine::ComponentRef<ItemView> itemView;

protected:
    int BuildCandidates(const DialogResultInfo& result) override;
    // Only an unpick takes the click: any other lets the view open the equipment's tip.
    bool Answer(CandidatePicks::Tap tap) const override { return tap == CandidatePicks::Tap::Unpicked; }
};

}  // namespace quillfen
