// The honor panel and its entries: the reward line of each kind of honor,
// honors gained during the run, the list opened by its button and closed by a
// press elsewhere, and an empty list where the battle has no honor system, whose
// button tips where honors come from instead of opening it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Canvas.h"
#include "run/honors/HonorSystem.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/HonorInfoGroup.h"
#include "ui/home/HonorInfoItem.h"
#include "ui/framework/TipMessageUI.h"

namespace quillfen::test {
namespace {

// Builds a small honor panel from prefab JSON, hangs it under the canvas root, and feeds it honors
// by publishing HonorSystem::HonorAdded through the EventCenter. The results are read back from
// the texts under the panel's content node and from which nodes are active. References in the JSON
// are paths from the panel's root, also for the component on the inactive template, hence
// "Item/Desc" and not "Desc". The panel reacts to events as soon as it is placed; Setup then
// rebuilds the list from the running battle, so a test that needs entries publishes them after
// Setup.
constexpr const char* kPanel = R"({"name": "HonorInfoGroup", "components": [
  {"type": "RectTransform", "properties": {"sizeDelta": [120, 120], "anchoredPosition": [-600, 0]}},
  {"type": "HonorInfoGroup", "references": {"newAlert": "Button/New", "honorBtn": "Button", "honorList": "List",
    "honorInfoContent": "List/Content", "honorInfoItemTmpl": "Item", "graphicRaycaster": "List"}}],
 "children": [
  {"name": "Button", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [100, 100]}},
    {"type": "Image", "properties": {"raycastTarget": true}}, {"type": "Button"}],
   "children": [{"name": "New", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "List", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [600, 500],
      "anchoredPosition": [500, 0]}}, {"type": "Image", "properties": {"raycastTarget": true}}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
   "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
  {"name": "Item", "active": false, "components": [{"type": "RectTransform"}, {"type": "HonorInfoItem",
      "references": {"desc": "Item/Desc", "reward": "Item/Reward"}}],
   "children": [{"name": "Desc", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text", "properties": {"text": "-"}}]}]}]})";

class HonorPanelTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The number after "Hero" or "Sword" is the kind that picks the reward line, and the next
        // column is its value: kind 0 with 25 gives "Gems +25%". For kind 2 the counts are summed,
        // so "1,2" gives "Extra cards x3". Kind 3 has no line and keeps the template's "-".
        tables_->Set("HonorCfg",
                     "Gem|n|More gems|1|0|Hero|0|25|\n"
                     "Exp|n|More experience|1|0|Hero|1|10|\n"
                     "Cards|n|Two decks of cards|1|0|Hero|2|1,2|A,B\n"
                     "Odd|n|Only the enemies|0||Sword|3||\n");
        texts_["UI_Gem_Add"] = "Gems +{0}%";
        texts_["UI_Exp_Add"] = "Experience +{0}%";
        texts_["UI_Card_Add"] = "Extra cards x{0}";
    }
    // Returns null after a recorded failure if the JSON does not parse, so each test asserts the
    // result before using it. The canvas root takes ownership of the node, and the returned
    // pointer is only borrowed from that tree.
    HonorInfoGroup* Place() {
        const auto prefab = engine::Prefab::Parse(std::string("{\"format\": 1, \"root\": ") + kPanel + "}", "panel");
        EXPECT_TRUE(prefab.has_value());
        if (!prefab) return nullptr;
        std::vector<std::string> errors;
        engine::Node::Ptr node = prefab->Instantiate(&errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        engine::Node* placed = ui_->CanvasRoot()->AddChild(std::move(node));
        engine::Canvas::UpdateCanvases();
        return placed->GetComponent<HonorInfoGroup>();
    }
    // Gives one "description / reward" string for each entry, in child order, so comparing the
    // vectors checks the order as well. Each child of the content node must carry an HonorInfoItem
    // with both texts set.
    static std::vector<std::string> Entries(HonorInfoGroup& panel) {
        std::vector<std::string> out;
        for (const auto& child : panel.honorInfoContent->Children()) {
            const auto* item = child->GetComponent<HonorInfoItem>();
            out.push_back(item->desc->GetText() + " / " + item->reward->GetText());
        }
        return out;
    }
    // Plays the honor system's part by sending just the id, so the id should name a row of the
    // HonorCfg table above.
    static void Gained(const std::string& id) { EventCenter::Instance().Publish(HonorSystem::HonorAdded, id); }
};

TEST_F(HonorPanelTest, EachKindOfHonorShowsItsRewardLine) {
    HonorInfoGroup* panel = Place();
    ASSERT_NE(panel, nullptr);
    for (const char* id : {"Gem", "Exp", "Cards", "Odd"}) Gained(id);
    EXPECT_EQ(Entries(*panel),
              (std::vector<std::string>{"More gems / Gems +25%", "More experience / Experience +10%",
                                        "Two decks of cards / Extra cards x3", "Only the enemies / -"}));
    EXPECT_TRUE(panel->newAlert->ActiveSelf());
}

TEST_F(HonorPanelTest, WithoutAnHonorSystemTheListIsEmpty) {
    HonorInfoGroup* panel = Place();
    ASSERT_NE(panel, nullptr);
    // Gives Setup an entry and a lit alert to clear; without it the checks below could pass on a
    // panel that did nothing.
    Gained("Gem");
    panel->Setup();  // outside an Explore run: no battle, no honor system
    engine_->AdvanceFrames(3);
    EXPECT_TRUE(Entries(*panel).empty());
    EXPECT_FALSE(panel->honorList->ActiveSelf());
    EXPECT_FALSE(panel->newAlert->ActiveSelf());
    // Having no honor system is a normal state here, so an error on the home channel counts as a
    // failure. Other channels and lower levels are ignored.
    for (const auto& r : logs_.Records()) {
        if (r.level == engine::LogLevel::Error && r.channel == HomeServices::kChannel)
            ADD_FAILURE() << r.channel << ": " << r.message;
    }
}

TEST_F(HonorPanelTest, WithNoHonorTheButtonTipsWhereHonorsComeFrom) {
    texts_[std::string(HonorInfoGroup::NoneKey)] = "No honors yet";
    HonorInfoGroup* panel = Place();
    ASSERT_NE(panel, nullptr);
    panel->Setup();
    engine_->AdvanceFrames(2);
    pointer_->ClickOn(panel->honorBtn->GetNode());
    engine_->AdvanceFrames(1);
    EXPECT_FALSE(panel->honorList->ActiveSelf()) << "no empty list";
    std::vector<std::string> tips;
    // Searches the whole UI tree, and the exact comparison below fails on a missing tip as well as
    // on a second one.
    for (TipMessageUI* tip : ui_->UiRoot()->GetComponentsInChildren<TipMessageUI>()) {
        tips.push_back(tip->msgTxt->GetText());
    }
    EXPECT_EQ(tips, std::vector<std::string>{"No honors yet"});
}

TEST_F(HonorPanelTest, TheButtonOpensTheListAndAPressElsewhereClosesIt) {
    HonorInfoGroup* panel = Place();
    ASSERT_NE(panel, nullptr);
    panel->Setup();
    engine_->AdvanceFrames(2);
    // Comes after Setup, which would empty the list again. With no entry the button would show a
    // tip and leave the list closed.
    Gained("Gem");
    pointer_->ClickOn(panel->honorBtn->GetNode());
    EXPECT_TRUE(panel->honorList->ActiveSelf());
    EXPECT_FALSE(panel->newAlert->ActiveSelf());
    struct Case {
        const char* where;
        bool onList;
    };
    // The order matters: the press on the list must leave it open, so that the press elsewhere has
    // an open list to close.
    for (const Case c : {Case{"on the list", true}, Case{"elsewhere", false}}) {
        SCOPED_TRACE(c.where);
        // A press in a frame of the game: the panel looks at the pointer as it updates.
        const engine::Vector2 at =
            c.onList ? PointerDriver::CenterOf(*panel->honorList.Get()) : engine::Vector2{1800, 1000};
        engine::Input::PushMouseButton(true, at);
        engine_->AdvanceFrames(1);
        EXPECT_EQ(panel->honorList->ActiveSelf(), c.onList);
        // The release gets a frame of its own, so the next case begins with the button up and its
        // press is a new one.
        engine::Input::PushMouseButton(false, at);
        engine_->AdvanceFrames(1);
    }
}

}  // namespace
}  // namespace quillfen::test
