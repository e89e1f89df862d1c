/*
 * Exercises toggles that share a group, checking that turning one on, clicking or deactivating
 * leaves the right one lit. The fixture joins three toggles to one group and records each change
 * event as an index and a value, so tests can compare final states as well as the order of events.
 * A parameterised suite runs the same fixture under both settings of the switch-off rule.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::engine {
namespace {

// Three toggles A, B, C in one group, each counting its change events.
class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = ui.AddCanvas("Canvas", 0);
        Node* groupNode = canvas->CreateChild("Tabs");
        group = groupNode->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The index gives both name and place: i = 2 makes "C" at x = 400, apart from its
            // neighbours so that a click can single it out.
            Image* img = ui.AddImage(canvas, std::string(1, static_cast<char>('A' + i)), {100.0f + 150.0f * i, 100});
            Toggle* t = img->GetNode().AddComponent<Toggle>();
            t->SetGroup(group);
            // The index is captured by value because the listener runs long after the loop
            // variable is gone.
            t->OnValueChanged().AddListener([this, i](bool on) { changes.push_back({i, on}); });
            toggles.push_back(t);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (const Toggle* t : toggles) out.push_back(t->IsOn());
        return out;
    }
    test::UiTestScene ui;
    Node* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> changes;
    test::PointerDriver pointer;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffAndFiresOnlyRealChanges) {
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The order matters: A's off event comes before B's on event.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));
    changes.clear();
    toggles[1]->SetIsOn(true);  // already on: nothing changes, nothing fires
    // The silence covers the whole group: B goes off here as well, and its listener isn't called
    // either.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

struct SwitchOffCase {
    bool allowSwitchOff;
    bool expectedOn;
    int expectedChanges;
};

// The fixture already derives from Test, so the parameter comes through the bare interface;
// TestWithParam would bring in a second Test base.
class ToggleGroupSwitchOff : public ToggleGroupTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(ToggleGroupSwitchOff, ClickingTheToggleThatIsOnFollowsTheGroupRule) {
    const SwitchOffCase c = GetParam();
    group->SetAllowSwitchOff(c.allowSwitchOff);
    toggles[1]->SetIsOn(true);
    // Drops the event from the setup call, so the count below covers the click alone.
    changes.clear();
    pointer.ClickOn(toggles[1]->GetNode());
    EXPECT_EQ(toggles[1]->IsOn(), c.expectedOn);
    EXPECT_EQ(static_cast<int>(changes.size()), c.expectedChanges);
}

INSTANTIATE_TEST_SUITE_P(Rules, ToggleGroupSwitchOff,
                         ::testing::Values(SwitchOffCase{false, true, 0}, SwitchOffCase{true, false, 1}));

TEST_F(ToggleGroupTest, GroupThatMayNotBeEmptyStartsWithItsFirstToggleOn) {
    group->EnsureValidState();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleGroupTest, ClickSwitchesTabsAndANonInteractableToggleIgnoresClicks) {
    pointer.ClickOn(toggles[2]->GetNode());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    toggles[0]->SetInteractable(false);
    pointer.ClickOn(toggles[0]->GetNode());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

TEST_F(ToggleGroupTest, ADisabledToggleLeavesTheGroup) {
    toggles[0]->SetIsOn(true);
    toggles[0]->GetNode().SetActive(false);
    // Deactivating the node is enough to leave the group; A was the lit one, so the group lights
    // B, the first of the two that remain.
    EXPECT_EQ(group->Toggles().size(), 2u);
    EXPECT_TRUE(toggles[1]->IsOn()) << "the group keeps one on when the on toggle goes away";
}

}  // namespace
}  // namespace quillfen::engine
