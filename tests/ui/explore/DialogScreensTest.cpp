// The explore dialog screens on their shipped templates: a dialog node played
// through both screens with the real dialog system (options, one choice per
// step, the result screen, the finish and the round), the group chosen for
// each result type, the three groups that only show, and the picking rule of
// the three selection groups with their reward line and equipment tips.

#include <gtest/gtest.h>

#include "config/DialogInfoCfg.h"
#include "config/TextCfg.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"

#include <algorithm>

#include "assets/AssetBundleManager.h"
#include "config/DialogInfoCfg.h"
#include "config/EquipmentCfg.h"
#include "config/HonorCfg.h"
#include "config/RoleCfg.h"
#include "config/TraderInfoCfg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "explore/dialog/SelectionRules.h"
#include "support/LogCapture.h"
#include "tests/ui/explore/DialogScreensFixture.h"
#include "ui/explore/ResultSelectGroups.h"
#include "ui/explore/ResultShowGroups.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {
namespace {

using test::DialogScreensFixture;

// Drives the dialog screens in two ways and reads back what they show. Some tests start a dialog
// from the test tables and go on by pointer clicks on an option and on the finish button, so the
// dialog system, the run mode, the bag and the honors all take part. Others hand a made-up result
// record straight to the result screen and examine the group it builds, with no dialog system
// involved. After each step the fades and the layout must be settled before anything is read.
// Loops over cases close the result screen before the next one, and the second fixture swaps in a
// template that lacks its group.
class DialogScreens : public DialogScreensFixture {
protected:
    // Adds formats for the texts whose numbers the tests check. A key left out here shows up as
    // T(key), which some cases use on purpose to see which key was chosen. The rows go in after
    // the base set-up and before any screen opens.
    void SetUp() override {
        DialogScreensFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        texts_["UI_dialog_icon_2"] = "gain {0} coins";
        texts_[std::string(ResultResourceGroup::CapKeptKey)] = "gain {0} coins ({1} cap kept {2})";
        texts_["UI_dialog_hp_1"] = "lose {0} health";
        texts_["UI_dialog_exp_2"] = "gain {0} exp";
        texts_["UI_dialog_upgradeRole"] = "{0} gained a star";
        texts_["UI_Gem_Add"] = "gems +{0}%";
        texts_["UI_Exp_Add"] = "exp +{0}%";
        texts_["UI_Card_Add"] = "cards x{0}";
        texts_["UI_Add"] = "+{0}";
        texts_["UI_AddPerc"] = "+{0}%";
    }
    // A missing row is reported with its id but does not stop the test; the caller then gets null.
    static const RoleCfg* Role(const char* id) {
        const RoleCfg* row = ConfigTables::Get<RoleCfg>(id);
        EXPECT_NE(row, nullptr) << id;
        return row;
    }
    // Takes a count from 0 to 4, the length of the id list. The fourth id repeats the first, so a
    // list of four holds the same row twice and picks can only be told apart by their index.
    static std::vector<const RoleCfg*> Roles(int count) {
        static const char* ids[] = {"ThunderCaller_1", "ThunderCaller_2", "ThunderCaller_3", "ThunderCaller_1"};
        std::vector<const RoleCfg*> roles;
        for (int i = 0; i < count; ++i) roles.push_back(Role(ids[i]));
        return roles;
    }
    // Clicks candidate view i of a selection group.
    void Tap(const SelectionGroupBase& group, int i) {
        // An empty list reference and an index without a view both end in the assertion below.
        // That assertion leaves only this helper, so the calling test goes on after the failure.
        engine::Node* view = group.list.Get() ? group.list->Child(static_cast<std::size_t>(i)) : nullptr;
        ASSERT_NE(view, nullptr) << "candidate " << i;
        pointer->ClickOn(*view);
    }
    static std::string SpriteOf(const engine::ComponentRef<engine::Image>& image) {
        return image.Get() ? image->Sprite().atlas + "/" + image->Sprite().name : "<none>";
    }
    // The screen's buttons (option copies) in their order.
    std::vector<engine::Node*> OptionButtons() const {
        // Returns plain pointers to nodes the dialog owns, so they hold only while that dialog
        // stays open. With no dialog open the list is empty, which makes at(0) in the callers
        // throw instead of reading a bad pointer.
        std::vector<engine::Node*> buttons;
        engine::Node* content = Dialog() ? Dialog()->choiceContent.Get() : nullptr;
        if (!content) return buttons;
        for (const auto& child : content->Children()) buttons.push_back(child.get());
        return buttons;
    }
    // Clicks once and lets the fades run out, so the caller can check right away whether the
    // screen closed or stayed. It does not expect a close itself, since a press may be refused
    // while picks are missing.
    void PressFinish() {
        ASSERT_NE(Result(), nullptr);
        pointer->ClickOn(Result()->finishBtn->GetNode());
        Settle();
    }
};

// DCoin lists C3, Gone, C3, E2: a repeated option and one without a row. Four buttons are
// therefore expected, the second with an empty label.
TEST_F(DialogScreens, ADialogNodePlaysThroughBothScreensAndCompletesTheRound) {
    dialogs->StartDialog("DCoin");
    Settle();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(TextOf(Dialog()->titleTxt), "T(D_Name)");
    EXPECT_EQ(TextOf(Dialog()->desTxt), "T(D_Desc)");
    // One button per option in list order; an option without a row keeps an empty label.
    const auto buttons = OptionButtons();
    // Fatal, because the loop and the clicks below index all four buttons.
    ASSERT_EQ(buttons.size(), 4u);
    const char* labels[] = {"T(C3_O)", "", "T(C3_O)", "T(E2_O)"};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(buttons[i]->FindChild("Text"), nullptr);
        EXPECT_EQ(buttons[i]->FindChild("Text")->GetComponent<engine::Text>()->GetText(), labels[i]) << i;
        EXPECT_TRUE(buttons[i]->ActiveInHierarchy()) << i;
    }
    // The second copy of an option chooses its first place in the list.
    pointer->ClickOn(*buttons[2]);
    Settle();
    // C3 carries the amount 3. The change has already reached the run mode here, before the finish
    // is pressed; the finish only closes the screens and completes the round.
    ASSERT_EQ(mode->changes.size(), 1u);
    EXPECT_EQ(mode->changes[0].second, 3.0f);
    ASSERT_NE(Dialog(), nullptr);
    // The dialog is still open with just its frame switched off, and the result screen sorts above
    // it. That keeps the button pointers taken earlier usable for the presses below.
    EXPECT_FALSE(Dialog()->Frame()->ActiveSelf());
    ASSERT_NE(Result(), nullptr);
    EXPECT_GT(Result()->SortingOrder(), Dialog()->SortingOrder());
    EXPECT_EQ(TextOf(Result()->titleTxt), "T(D_Name)");
    EXPECT_EQ(TextOf(Result()->resTxt), "T(C3_D)");
    auto* group = dynamic_cast<ResultResourceGroup*>(Result()->ResultGroup());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(TextOf(group->desc), "gain 3 coins");
    // Later presses of the step (the hidden buttons' handlers) change nothing.
    buttons[3]->GetComponent<engine::Button>()->OnClick().Invoke();
    buttons[2]->GetComponent<engine::Button>()->OnClick().Invoke();
    // Still the single change from the first choice: neither the other option nor the repeated one
    // was applied.
    EXPECT_EQ(mode->changes.size(), 1u);

    PressFinish();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(mode->completed, 1);
    // The finished step must leave no pending result behind.
    EXPECT_EQ(dialogs->GetPendingResult(), nullptr);
}

TEST_F(DialogScreens, AnEquipmentPickIsRequiredBeforeTheFinishAndGoesToTheBag) {
    dialogs->StartDialog("DEquip");
    Settle();
    pointer->ClickOn(*OptionButtons().at(0));
    Settle();
    ASSERT_NE(Result(), nullptr);
    auto* group = dynamic_cast<ResultSelectEquipmentGroup*>(Result()->ResultGroup());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(TextOf(group->decTxt), "T(UI_dialog_select_gain_equipment) (0/2)");
    EXPECT_FALSE(Shown(group->effectNone.Get()));
    // Pressed twice to show that a refused finish leaves the step as it was: the message shows,
    // the screen stays and no round is counted.
    for (int press = 0; press < 2; ++press) {
        PressFinish();
        EXPECT_TRUE(TipShows("T(UI_dialog_select_err)"));
        EXPECT_NE(Result(), nullptr);
        EXPECT_EQ(mode->completed, 0);
    }
    // Picked in reverse list order, so that the bag check below can tell pick order from list
    // order.
    Tap(*group, 1);
    Tap(*group, 0);
    EXPECT_EQ(TextOf(group->decTxt), "T(UI_dialog_select_gain_equipment) (2/2)");
    // Copied before the finish, because the pending result is gone once the step is over. Reading
    // the offer from it also spares the test from naming which items were offered.
    const auto offered =
        std::get<std::vector<const EquipmentCfg*>>(dialogs->GetPendingResult()->GetResultInfo()->payload);
    PressFinish();
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(Dialog(), nullptr);
    // The items arrive in the order they were picked: candidate 1 first, then candidate 0.
    EXPECT_EQ(bag->bag, (std::vector<std::string>{offered[1]->id, offered[0]->id}));
    EXPECT_EQ(mode->completed, 1);
}

// Plays the same dialog once per option, each option having a result type without a group. With no
// group there is no pick to wait for, so the first press of the finish closes both screens.
TEST_F(DialogScreens, TypesWithoutAGroupShowTheNoEffectTextAndFinishAtOnce) {
    for (int option = 0; option < 5; ++option) {
        SCOPED_TRACE(option);
        dialogs->StartDialog("DNone");
        Settle();
        pointer->ClickOn(*OptionButtons().at(static_cast<std::size_t>(option)));
        Settle();
        ASSERT_NE(Result(), nullptr);
        EXPECT_EQ(Result()->ResultGroup(), nullptr);
        EXPECT_TRUE(Shown(Result()->noEffectTxt.Get()));
        // Nothing may be left under the point where a group would be placed.
        EXPECT_EQ(Result()->resultPoint->ChildCount(), 0u);
        PressFinish();
        EXPECT_EQ(Result(), nullptr);
        EXPECT_EQ(Dialog(), nullptr);
        // The run mode lives through all five passes, so its count adds up: 1 after the first
        // option, 5 after the last.
        EXPECT_EQ(mode->completed, option + 1);
    }
}

TEST_F(DialogScreens, EachResultTypeGetsItsGroup) {
    struct Case {
        DialogResTypes type;
        std::string_view path;
    };
    // The last four rows are the types that must give an empty path, among them numbers cast to
    // the type, down to -1. An unknown type therefore ends as "no group" and not as a wrong
    // template.
    const Case cases[] = {
        {DialogResTypes::Coin, "Prefab/UI/ResultResourceGroup"},
        {DialogResTypes::Exp, "Prefab/UI/ResultResourceGroup"},
        {DialogResTypes::GainRandomRole, "Prefab/UI/ResultRandomRoleGroup"},
        {DialogResTypes::DowngradeRandomRole, "Prefab/UI/ResultRandomRoleGroup"},
        {DialogResTypes::SelectGainRole, "Prefab/UI/ResultSelectRoleGroup"},
        {DialogResTypes::SelectDowngradeRole, "Prefab/UI/ResultSelectRoleGroup"},
        {DialogResTypes::SelectLoseRoleInterest, "Prefab/UI/ResultSelectRoleRewardGroup"},
        {DialogResTypes::SelectDowngradeRoleBaseIncome, "Prefab/UI/ResultSelectRoleRewardGroup"},
        {DialogResTypes::AddHonor, "Prefab/UI/ResultAddHonorGroup"},
        {DialogResTypes::SelectGainEquipment, "Prefab/UI/ResultSelectEquipmentGroup"},
        {DialogResTypes::None, ""},
        {static_cast<DialogResTypes>(10), ""},
        {static_cast<DialogResTypes>(21), ""},
        {static_cast<DialogResTypes>(-1), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogResultUI::GroupPath(c.type), c.path) << static_cast<int>(c.type);
    }
    // Each template carries the group of its types.
    const DialogResultInfo role(DialogResTypes::GainRandomRole, "R_D", false);
    EXPECT_NE(ShowResult<ResultRandomRoleGroup>(role), nullptr);
    ui_->Close(DialogResultUI::ClassName);
    Settle();
    DialogResultInfo reward(DialogResTypes::SelectLoseRoleInterest, "R_D", true);
    // The reward group gets its own payload type; an empty candidate set is enough to see which
    // group was built.
    reward.payload = RoleRewardCandidates{};
    EXPECT_NE(ShowResult<ResultSelectRoleRewardGroup>(reward), nullptr);
}

// The sign of the amount picks the text and the number is shown without it: -2 reads "lose 2
// health". Zero counts as a gain, so 0 reads "gain 0 exp".
TEST_F(DialogScreens, TheResourceGroupShowsTheChangeAsAGainOrALoss) {
    struct Case {
        DialogResTypes type;
        int amount;
        const char* sprite;
        const char* text;
        // Left at 0 by the rows that give no value. Above 0 the coin text with the cap is
        // expected, and the kept part comes off the amount: 6 with 4 kept reads as a gain of 2,
        // and 6 with 6 kept as a gain of 0.
        int capKept = 0;
    };
    // The interest row has no format among the test's texts, so the key itself is compared. Its
    // ending _1 is that of the loss text, as with health.
    const Case cases[] = {
        {DialogResTypes::Coin, 3, "Explore/level_icon_baseincome", "gain 3 coins"},
        {DialogResTypes::HP, -2, "Explore/level_icon_hp", "lose 2 health"},
        {DialogResTypes::Exp, 0, "Explore/level_icon_exp", "gain 0 exp"},
        {DialogResTypes::Interest, -4, "Explore/level_icon_interest", "T(UI_dialog_interest_1)"},
        // Coins at the run's cap: what came in and what the cap kept back.
        {DialogResTypes::Coin, 6, "Explore/level_icon_baseincome", "gain 2 coins (100 cap kept 4)", 4},
        {DialogResTypes::Coin, 6, "Explore/level_icon_baseincome", "gain 0 coins (100 cap kept 6)", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DialogResultInfo info(c.type, "R_D", false);
        info.value = c.amount;
        info.capKept = c.capKept;
        auto* group = ShowResult<ResultResourceGroup>(info);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(SpriteOf(group->icon), c.sprite);
        EXPECT_EQ(TextOf(group->desc), c.text);
        EXPECT_TRUE(group->IsResultGroupHandled());
        // A group that only shows has no answer at all. The selection groups differ: they answer
        // with a list even when nothing is picked.
        EXPECT_EQ(group->GetFinishArgs(), std::nullopt);
        ui_->Close(DialogResultUI::ClassName);
        Settle();
    }
}

TEST_F(DialogScreens, TheHonorGroupShowsTheHonorsRewardLine) {
    struct Case {
        std::string id;
        // The id without a row must leave the reward text alone, and the template's own text there
        // is empty.
        const char* reward;  // null: the template's text stays
    };
    const Case cases[] = {
        {"Honor_Arms", "gems +25%"},
        {"Honor_Steel", "exp +30%"},
        {"Honor_Horde", "cards x4"},  // the sum of the card counts
        {"Honor_Nowhere", nullptr},   // no row: nothing is written, the screen still finishes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DialogResultInfo info(DialogResTypes::AddHonor, "R_D", false);
        info.payload = c.id;
        auto* group = ShowResult<ResultAddHonorGroup>(info);
        ASSERT_NE(group, nullptr);
        if (c.reward) {
            // Fatal, because the next line reads the row through this pointer.
            ASSERT_NE(group->ShownHonor(), nullptr);
            EXPECT_EQ(TextOf(group->desc), group->ShownHonor()->desc);
            EXPECT_EQ(TextOf(group->rewardTxt), c.reward);
        } else {
            EXPECT_EQ(group->ShownHonor(), nullptr);
            EXPECT_EQ(TextOf(group->rewardTxt), "");
        }
        EXPECT_TRUE(group->IsResultGroupHandled());
        ui_->Close(DialogResultUI::ClassName);
        Settle();
    }
}

// Unlike the coins, which change as soon as the option is chosen, the honor must wait for the
// finish.
TEST_F(DialogScreens, AnHonorIsGrantedOnlyWhenTheFinishIsPressed) {
    dialogs->StartDialog("DHonor");
    Settle();
    pointer->ClickOn(*OptionButtons().at(0));
    Settle();
    ASSERT_NE(dynamic_cast<ResultAddHonorGroup*>(Result()->ResultGroup()), nullptr);
    // Asks the honor system anew at each call, so the same check serves before and after the
    // finish. A missing list counts as not granted.
    auto granted = [this] {
        const std::vector<std::string>* ids = honors->GetHonors();
        return ids && std::find(ids->begin(), ids->end(), "Honor_Arms") != ids->end();
    };
    EXPECT_FALSE(granted());
    PressFinish();
    EXPECT_TRUE(granted());
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(DialogScreens, TheRandomRoleGroupNamesTheRoleOrShowsNoEffect) {
    DialogResultInfo raised(DialogResTypes::UpgradeRandomRole, "R_D", false);
    raised.payload = Role("ThunderCaller_2");
    auto* group = ShowResult<ResultRandomRoleGroup>(raised);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(TextOf(group->decTxt), "T(Role_ThunderCaller_Name) gained a star");
    EXPECT_TRUE(Shown(group->roleView.Get()));
    EXPECT_FALSE(Shown(group->effectNone.Get()));
    // The line of text already names the role, so the view hides its own name.
    EXPECT_FALSE(Shown(group->roleView->nameTxt.Get()));
    int stars = 0;
    // Star nodes that are switched off are still children, so only the active ones are counted:
    // two for this row.
    for (const auto& star : group->roleView->starsGroup->Children()) stars += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(stars, 2);
    ui_->Close(DialogResultUI::ClassName);
    Settle();

    // Covers a payload that was never set and one that holds a null role. Both mean that no role
    // was hit. The cast makes the variant hold a role pointer, since a bare nullptr does not say
    // which alternative is meant.
    for (DialogResultInfo::Payload none :
         {DialogResultInfo::Payload{}, DialogResultInfo::Payload{static_cast<const RoleCfg*>(nullptr)}}) {
        DialogResultInfo lost(DialogResTypes::LoseRandomRole, "R_D", false);
        lost.payload = none;
        group = ShowResult<ResultRandomRoleGroup>(lost);
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(Shown(group->effectNone.Get()));
        EXPECT_FALSE(Shown(group->roleView.Get()));
        EXPECT_FALSE(Shown(group->decTxt.Get()));
        ui_->Close(DialogResultUI::ClassName);
        Settle();
    }
}

TEST_F(DialogScreens, TheRoleSelectionFollowsThePickingRule) {
    struct Case {
        const char* name;
        int amount;
        int candidates;
        std::vector<int> taps;
        const char* counter;
        bool handled;
        // Candidate indices in order of the place each pick holds, which need not be the order of
        // the taps or of the list.
        std::vector<int> answer;
    };
    // With one pick asked for, a tap on another candidate moves the pick; with two, a tap beyond
    // the full count is refused. A freed place is filled again: after 0, 1, a refused 2 and an
    // unpick of 0, tapping 2 takes the first place and gives {2, 1}. When both places are freed,
    // the last one freed is filled first: unpicking 0 and then 1 puts candidate 3 in the second
    // place and 2 in the first, giving {2, 3}.
    const Case cases[] = {
        {"one pick moves", 1, 3, {2, 0}, "(1/1)", true, {0}},
        {"one pick unpicked", 1, 3, {2, 0, 0}, "(0/1)", false, {}},
        {"a full pick refuses more", 2, 3, {0, 1, 2}, "(2/2)", true, {0, 1}},
        {"a freed place is taken again", 2, 3, {0, 1, 2, 0, 2}, "(2/2)", true, {2, 1}},
        {"places by the last unpick", 2, 4, {0, 1, 0, 1, 3, 2}, "(2/2)", true, {2, 3}},
        {"more asked than offered", 5, 3, {0, 1}, "(2/3)", false, {0, 1}},
        {"none asked", 0, 3, {0, 1}, "(0/0)", true, {}},
        {"a negative amount asks for none", -2, 3, {1}, "(0/0)", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogResultInfo info(DialogResTypes::SelectUpgradeRole, "R_D", true);
        info.value = c.amount;
        info.payload = Roles(c.candidates);
        auto* group = ShowResult<ResultSelectRoleGroup>(info);
        ASSERT_NE(group, nullptr);
        // Fatal, since the taps and the marker check index the candidates.
        ASSERT_EQ(group->list->ChildCount(), static_cast<std::size_t>(c.candidates));
        EXPECT_FALSE(Shown(group->effectNone.Get()));
        // Every candidate shows its name.
        auto* first = group->list->Child(0)->GetComponent<RoleView>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(TextOf(first->nameTxt), "T(Role_ThunderCaller_Name)");
        for (const int i : c.taps) Tap(*group, i);
        EXPECT_EQ(TextOf(group->decTxt), std::string("T(UI_dialog_select_upgrade_role) ") + c.counter);
        EXPECT_EQ(group->IsResultGroupHandled(), c.handled);
        // The answer is a list even while picks are missing, as in the unpicked case with {} and
        // "not handled". Whether the pick is enough has to be read from the handled state.
        EXPECT_EQ(group->GetFinishArgs(), std::optional<std::vector<int>>(c.answer));
        // The screen lets the player finish exactly when the dialog system takes the pick.
        const int required = SelectionRules::Required(c.amount, static_cast<std::size_t>(c.candidates));
        EXPECT_EQ(group->Picks().NeedCount(), required);
        EXPECT_EQ(SelectionRules::Accepts(group->GetFinishArgs(), required, static_cast<std::size_t>(c.candidates)),
                  c.handled);
        // Markers are pooled: never more than the picks asked for, the shown ones over their candidates.
        EXPECT_LE(group->Picks().MarkerCount(), static_cast<std::size_t>(std::max(c.amount, 0)));
        // Pooled markers stay as children when they are switched off, so only the active ones are
        // compared with the picks.
        int shownMarkers = 0;
        for (const auto& marker : group->selectGroup->Children()) shownMarkers += marker->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shownMarkers, group->Picks().Count());
        // The count above shows that there are as many markers as picks; this shows that each
        // picked candidate has one at its own x position.
        for (const int i : c.answer) {
            bool covered = false;
            const engine::Vector3 at = group->list->Child(static_cast<std::size_t>(i))->Position();
            for (const auto& marker : group->selectGroup->Children()) {
                covered = covered || (marker->ActiveSelf() && marker->Position().x == at.x);
            }
            EXPECT_TRUE(covered) << "candidate " << i;
        }
        ui_->Close(DialogResultUI::ClassName);
        Settle();
    }
}

// Two picks are asked for but nothing is offered, so none are required and the finish must be open
// at once. Otherwise the player could never leave the screen.
TEST_F(DialogScreens, ASelectionWithoutCandidatesShowsNoEffectAndFinishesEmpty) {
    const DialogResTypes types[] = {DialogResTypes::SelectLoseRole, DialogResTypes::SelectGainEquipment,
                                    DialogResTypes::SelectLoseRoleInterest};
    for (const DialogResTypes type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        DialogResultInfo info(type, "R_D", true);
        info.value = 2;
        // Only the reward type needs a payload set; the other two run with the record's default
        // one, which must also read as no candidates.
        if (type == DialogResTypes::SelectLoseRoleInterest) info.payload = RoleRewardCandidates{};
        auto* group = ShowResult<SelectionGroupBase>(info);
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(Shown(group->effectNone.Get()));
        EXPECT_EQ(group->list->ChildCount(), 0u);
        EXPECT_EQ(TextOf(group->decTxt).find('/'), std::string::npos);  // no counter
        EXPECT_TRUE(group->IsResultGroupHandled());
        // An empty list, not a missing answer: the pick was made and holds nothing.
        EXPECT_EQ(group->GetFinishArgs(), std::optional<std::vector<int>>(std::vector<int>{}));
        ui_->Close(DialogResultUI::ClassName);
        Settle();
    }
}

TEST_F(DialogScreens, TheRewardLineSumsThePickedCandidatesRewards) {
    struct Case {
        const char* name;
        DialogResTypes type;
        int kind;
        int amount;
        // Matched to the candidates by index and allowed to be shorter than their list; a
        // candidate past its end adds 0.
        std::vector<std::int32_t> rewards;
        std::vector<int> taps;
        const char* sum;  // null: the line is hidden
        std::vector<int> answer;
    };
    // Only the picks held at the end count. In the first row candidate 2 takes the place freed by
    // candidate 0, so the sum is 5 + 3 = 8. In the second the tap on 2 is refused, leaving 2 + 3 =
    // 5. The line's visibility depends on having a pick and not on the sum, so a reward of 0 still
    // reads "+0".
    const Case cases[] = {
        {"two of three", DialogResTypes::SelectLoseRoleInterest, 3, 2, {2, 3, 5}, {0, 1, 2, 0, 2}, "+8", {2, 1}},
        {"a refused tap", DialogResTypes::SelectLoseRoleInterest, 3, 2, {2, 3, 5}, {0, 1, 2}, "+5", {0, 1}},
        {"the single pick moves", DialogResTypes::SelectDowngradeRoleBaseIncome, 4, 1, {2, 3, 5}, {0, 2}, "+5%", {2}},
        {"unpicked to nothing", DialogResTypes::SelectDowngradeRoleBaseIncome, 4, 1, {2, 3, 5}, {1, 1}, nullptr, {}},
        {"a reward of 0 still shows", DialogResTypes::SelectLoseRoleInterest, 3, 1, {0, 3, 5}, {0}, "+0", {0}},
        {"a short reward list counts 0", DialogResTypes::SelectLoseRoleInterest, 3, 2, {4}, {0, 2}, "+4", {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogResultInfo info(c.type, "R_D", true);
        info.value = c.amount;
        info.rewardType = c.kind;
        info.payload = RoleRewardCandidates{Roles(3), c.rewards};
        auto* group = ShowResult<ResultSelectRoleRewardGroup>(info);
        ASSERT_NE(group, nullptr);
        // Kind 4 is expected with the interest icon and a percentage, kind 3 with the income icon
        // and a plain number.
        const bool interest = c.kind == 4;
        EXPECT_EQ(SpriteOf(group->rewardImag),
                  interest ? "Explore/level_icon_interest" : "Explore/level_icon_baseincome");
        EXPECT_EQ(TextOf(group->rewardTypeTxt), interest ? "T(ITEM_Interest)" : "T(ITEM_Income)");
        // Hidden before the first tap, when nothing is picked yet.
        EXPECT_FALSE(group->rewardGroup->ActiveSelf());
        for (const int i : c.taps) Tap(*group, i);
        EXPECT_EQ(group->rewardGroup->ActiveSelf(), c.sum != nullptr);
        if (c.sum) {
            EXPECT_EQ(TextOf(group->rewardNumTxt), c.sum);
        }
        EXPECT_EQ(group->GetFinishArgs(), std::optional<std::vector<int>>(c.answer));
        ui_->Close(DialogResultUI::ClassName);
        Settle();
    }
}

TEST_F(DialogScreens, AnEquipmentTapOpensItsTipUnlessItUnpicks) {
    std::vector<const EquipmentCfg*> items;
    for (const char* id : {"Sword_1", "Sword_2", "Shield_1"}) items.push_back(ConfigTables::Get<EquipmentCfg>(id));
    ASSERT_NE(items[2], nullptr);
    DialogResultInfo info(DialogResTypes::SelectGainEquipment, "R_D", true);
    // With one item asked for, a tap on a second item moves the pick. That counts as picking and
    // must open the tip as well.
    info.value = 1;
    info.payload = items;
    auto* group = ShowResult<ResultSelectEquipmentGroup>(info);
    ASSERT_NE(group, nullptr);
    auto* view = group->list->Child(0)->GetComponent<ItemView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->level), "LV.1");
    EXPECT_FALSE(Shown(view->nameTxt.Get()));

    struct Step {
        int tap;
        const char* counter;
        const char* tip;  // null: no tip opens
    };
    // Tapping 2 picks the shield, tapping 0 moves the pick to the sword, and tapping 0 again takes
    // it back, which opens no tip.
    const Step steps[] = {{2, "(1/1)", "Shield_1"}, {0, "(1/1)", "Sword_1"}, {0, "(0/1)", nullptr}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        // The tip from the step before has to be gone first: otherwise the last step could not see
        // that no tip opened, and the noted ids of two taps could mix.
        ui_->Close(IEquipmentTip::ScreenName);
        Settle();
        Tap(*group, s.tap);
        EXPECT_EQ(TextOf(group->decTxt), std::string("T(UI_dialog_select_gain_equipment) ") + s.counter);
        auto* tip = dynamic_cast<test::NotedEquipmentTip*>(ui_->Get(IEquipmentTip::ScreenName));
        if (s.tip) {
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->shown, std::vector<std::string>{s.tip});
        } else {
            EXPECT_EQ(tip, nullptr);
        }
    }
    // The last step took the only pick back, so one is missing again.
    EXPECT_FALSE(group->IsResultGroupHandled());
}

// A group template that does not carry its group plays as no group: the screen still finishes.
class BrokenGroupTemplates : public DialogScreensFixture {
protected:
    void AddScreens() override {
        DialogScreensFixture::AddScreens();
        testScreens_.insert("ResultResourceGroup.prefab.json");
        data_.Write(
            "Prefab/UI/ResultResourceGroup.prefab.json",
            R"({"format": 1, "root": {"name": "ResultResourceGroup", "components": [{"type": "RectTransform"}]}})");
    }
    // Order matters: the base builds the engine and the test tables, then the loader starts on the
    // test's folder, and only then can the test tables be put back.
    void SetUp() override {
        DialogScreensFixture::SetUp();
        if (HasFatalFailure()) return;
        // The groups load through the game's loader: point it at the test's own templates.
        AssetBundleManager::Instance().Reset(out_.Str() + "/");
        AssetBundleManager::Instance().Init(*host_);
        // Must follow the loader's start, which takes over the table source. Without it the
        // dialogs named in the tests would not be found.
        UseTestTables();
    }
};

TEST_F(BrokenGroupTemplates, ATemplateWithoutItsGroupShowsNoEffectAndFinishes) {
    // Set up before the dialog starts, so that the error logged while the result screen opens is
    // caught.
    test::LogCapture logs;
    dialogs->StartDialog("DCoin");
    Settle();
    ASSERT_NE(Dialog(), nullptr);
    pointer->ClickOn(*Dialog()->choiceContent->Child(0));
    Settle();
    ASSERT_NE(Result(), nullptr);
    // The template itself is there but has just a RectTransform, so the screen has to treat it
    // like a type without a group.
    EXPECT_EQ(Result()->ResultGroup(), nullptr);
    EXPECT_TRUE(Shown(Result()->noEffectTxt.Get()));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "does not load or has no group"));
    pointer->ClickOn(Result()->finishBtn->GetNode());
    Settle();
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(mode->completed, 1);
}

}  // namespace
}  // namespace quillfen

namespace quillfen {
namespace {

TEST_F(DialogScreens, RegisterAddsEveryTypeAndADialogRequestOpensItsScreen) {
    // A request is one call that opens its screen and sets it up: it is never lost for a screen not yet open.
    EXPECT_EQ(Dialog(), nullptr);
    // An empty row and one option id are enough, since only the opening of the screen is checked.
    // The request goes through the screen joins directly, without the dialog system.
    DialogInfoCfg dialog;
    BattleScreenJoins().ShowDialog(dialog, {"C3"});
    EXPECT_NE(Dialog(), nullptr);
    for (const std::string& name : ExploreDialogScreens::PrefabTypeNames()) {
        EXPECT_TRUE(engine::PrefabRegistry::IsRegistered(name)) << name;
    }
}

TEST_F(DialogScreens, BothScreensFitTheDisplayAtEverySize) {
    const std::pair<int, int> sizes[] = {{1920, 1080}, {1280, 960}, {2400, 1080}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Set before the dialog starts, so both screens open at the size under test.
        SetResolution(width, height);
        dialogs->StartDialog("DEquip");
        Settle();
        pointer->ClickOn(*OptionButtons().at(0));
        Settle();
        for (UIBase* screen : std::initializer_list<UIBase*>{Dialog(), Result()}) {
            ASSERT_NE(screen, nullptr);
            // Corner 0 is checked against the lower left of the window and corner 2 against the
            // upper right. The dialog's frame is switched off by now, but its rectangle can still
            // be measured.
            const auto corners = engine::RectTransform::Of(screen->Frame())->GetWorldCorners();
            EXPECT_GE(corners[0].x, 0.0f);
            EXPECT_GE(corners[0].y, 0.0f);
            EXPECT_LE(corners[2].x, static_cast<float>(width));
            EXPECT_LE(corners[2].y, static_cast<float>(height));
        }
        // Finishes the step without the screen by giving the two picks this option requires. The
        // result screen must close, so that the next size starts with fresh screens.
        dialogs->ApplyChoice(std::vector<int>{0, 1});
        Settle();
        EXPECT_EQ(Result(), nullptr);
    }
}

// Every shipped dialog, and the result of its first option, in the game's own texts in English and in the longest
// languages, at the game's fonts and every window size: nothing is cut, overlaps or leaves the window, and every
// text reads large enough.
TEST_F(DialogScreens, EveryShippedDialogReadsWholeInEveryLongLanguage) {
    // Kept for the whole test, so every layout below is measured with the game's fonts.
    const test::ScopedGameFonts fonts;
    // Both tables must be switched before the first row is read, which is the listing of the ids
    // just below.
    UseShippedTable("DialogInfoCfg");
    UseShippedTable("DialogResultCfg");
    std::vector<std::string> ids;
    for (const DialogInfoCfg* row : ConfigTables::GetAll<DialogInfoCfg>()) ids.push_back(row->id);
    // Keeps the test from passing without checking anything should the shipped table come up
    // empty.
    ASSERT_GE(ids.size(), 5u);
    // Handed to the layout check, which needs the window resized and the layout settled before it
    // measures a size.
    const auto settle = [this](int width, int height) {
        SetResolution(width, height);
        Settle();
    };
    // Collected over all languages, dialogs and options and reported together at the end, so one
    // fault does not hide the rest.
    std::vector<std::string> faults;
    for (const TextLanguage language : test::kLongTextLanguages) {
        test::UseTextRowsIn<TextCfg>(language);
        const std::string name = test::LanguageName(language);
        for (const std::string& id : ids) {
            // Each option's result, the dialog again for each.
            for (std::size_t option = 0;; ++option) {
                // The layout check of the pass before leaves the window at another size, so each
                // dialog is opened at the same one.
                SetResolution(1920, 1080);
                dialogs->StartDialog(id);
                Settle();
                ASSERT_NE(Dialog(), nullptr) << id;
                const std::vector<engine::Node*> buttons = OptionButtons();
                ASSERT_FALSE(buttons.empty()) << id;
                // The dialog looks the same whichever option is chosen later, so it is measured
                // only in the first pass.
                if (option == 0) {
                    for (std::string& fault :
                         test::LayoutCheck::AtEverySize("dialog " + id + " " + name, Dialog()->GetNode(), settle)) {
                        faults.push_back(std::move(fault));
                    }
                    // Back to the starting size before the click on the option, for the same
                    // reason.
                    SetResolution(1920, 1080);
                    Settle();
                }
                pointer->ClickOn(*buttons.at(option));
                Settle();
                ASSERT_NE(Result(), nullptr) << id << " " << option;
                for (std::string& fault : test::LayoutCheck::AtEverySize(
                         "result " + id + " " + std::to_string(option) + " " + name, Result()->GetNode(), settle)) {
                    faults.push_back(std::move(fault));
                }
                // Drops both screens without finishing the step, so results that need picks can be
                // left too and the dialog can be started again for the next option.
                ui_->CloseAll();
                Settle();
                // The number of options is known only once the dialog is open, so the loop ends
                // here: with three buttons it stops after option 2.
                if (option + 1 >= buttons.size()) break;
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

}  // namespace
}  // namespace quillfen
