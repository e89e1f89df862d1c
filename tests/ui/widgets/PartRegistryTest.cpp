// The template part registries: parts by index from the template's
// references, item lists that grow from their template, the message and drag
// forwarding, index and type errors, and the central object's instance.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/UI_CenterMono.h"
#include "ui/widgets/UI_Prefab.h"

namespace quillfen {
namespace {

// A reference names a node by its path, with ":Type" added where a component is meant, and dotted
// numbers address list entries: "Lists.0.Prefab" is the template of the first list. The Templates
// node is inactive, so the originals stay out of sight while references still reach them.
constexpr const char* kPanel = R"({"name": "Panel", "components": [
  {"type": "RectTransform"},
  {"type": "UI_Prefab", "references": {
     "Prefabs": ["Templates/Row", "Templates/Icon"],
     "Components": ["Title:Text", "Badge:Image"],
     "Lists.0.Node": "Content", "Lists.0.Prefab": "Templates/Row",
     "Lists.1.Node": "Side", "Lists.1.Prefab": "Templates/Icon",
     "ListGroups.0.Node": "Tabs", "ListGroups.0.List": ["Tabs/One", "Tabs/Two"]}}],
 "children": [
  {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Content", "components": [{"type": "RectTransform"}]},
  {"name": "Side", "components": [{"type": "RectTransform"}]},
  {"name": "Tabs", "children": [{"name": "One"}, {"name": "Two"}]},
  {"name": "Templates", "active": false, "children": [
    {"name": "Row", "transform": {"position": [5, 7, 0]}, "components": [{"type": "RectTransform", "properties": {"anchoredPosition": [5, 7]}}]},
    {"name": "Icon"}]}]})";

class PartRegistry : public test::WidgetFixture {};

// Indices follow the order in which the template lists its references, so reordering them there
// changes what a caller gets for the same number.
TEST_F(PartRegistry, PartsByIndexFromTheTemplate) {
    engine::Node* panel = Place(kPanel);
    auto* parts = panel->GetComponent<UI_Prefab>();
    EXPECT_EQ(parts->GetPrefab(0), panel->Find("Templates/Row"));
    EXPECT_EQ(parts->GetPrefab(1), panel->Find("Templates/Icon"));
    EXPECT_EQ(parts->GetNode(0), panel->Find("Title"));
    EXPECT_EQ(parts->GetComponentByIndex<engine::Text>(0), panel->Find("Title")->GetComponent<engine::Text>());
    EXPECT_EQ(parts->GetListGroup(0).Node.Get(), panel->Find("Tabs"));
    ASSERT_EQ(parts->GetListGroup(0).List.size(), 2u);
    EXPECT_EQ(parts->GetListGroup(0).List[1].Get(), panel->Find("Tabs/Two"));

    // Errors of the caller: an index outside a list, a component of another type.
    EXPECT_THROW(parts->GetPrefab(2), std::out_of_range);
    // The index is signed, and a negative one is refused like one that is too large.
    EXPECT_THROW(parts->GetPrefab(-1), std::out_of_range);
    EXPECT_THROW(parts->GetListIns(2), std::out_of_range);
    // Entry 0 is the Text of Title. A wrong type throws instead of giving null, which is kept for
    // entries that are empty. Since std::out_of_range derives from std::logic_error, a handler for
    // the latter catches both kinds of error.
    EXPECT_THROW(parts->GetComponentByIndex<engine::Image>(0), std::logic_error);
    // An empty entry gives an empty result.
    parts->Components.emplace_back();
    EXPECT_EQ(parts->GetComponentByIndex<engine::Image>(2), nullptr);
    EXPECT_EQ(parts->GetNode(2), nullptr);
}

// Each call of GetListIns makes a new item; it does not fetch an existing one. The item goes under
// the list's node and is appended to the list's own record, in order of creation.
TEST_F(PartRegistry, ItemListsGrowFromTheirTemplate) {
    engine::Node* panel = Place(kPanel);
    auto* parts = panel->GetComponent<UI_Prefab>();
    engine::Node* first = parts->GetListIns(0);
    engine::Node* second = parts->GetListIns(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(first->Parent(), panel->Find("Content"));
    EXPECT_EQ(second->Parent(), panel->Find("Content"));
    EXPECT_EQ(first->LocalPosition(), engine::Vector3(5, 7, 0));  // the template's local placement
    const auto& items = parts->Lists[0].List;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Get(), first);
    EXPECT_EQ(items[1].Get(), second);
    // Each list grows by itself: this item goes to Side, and the first list keeps its two.
    EXPECT_EQ(parts->GetListIns(1)->Parent(), panel->Find("Side"));
    EXPECT_EQ(parts->Lists[1].List.size(), 1u);

    // Capturing starts only here, so the count below covers nothing but the failed AddItem.
    test::LogCapture logs;
    UI_ListManager empty;
    EXPECT_EQ(empty.AddItem(), nullptr);  // no template: logged, nothing made
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

// Both callbacks are optional. Without one the event is dropped in silence; with one it is passed
// straight on, before the call returns.
TEST_F(PartRegistry, MessagesAndDragStartsAreForwarded) {
    auto* parts = Place(kPanel)->GetComponent<UI_Prefab>();
    test::LogCapture logs;
    parts->OnMsg("nobody listens");  // nothing assigned: nothing happens, nothing logged
    EXPECT_EQ(logs.Count(engine::LogLevel::Info) + logs.Count(engine::LogLevel::Warning), 0u);
    std::vector<std::string> messages;
    parts->MsgDeli = [&](const std::string& m) { messages.push_back(m); };
    // An empty message is still a message and gets forwarded.
    parts->OnMsg("");
    parts->OnMsg("open:3");
    EXPECT_EQ(messages, (std::vector<std::string>{"", "open:3"}));

    std::vector<std::size_t> deliveries;
    parts->Delivery = [&](const EventArgs& args) { deliveries.push_back(args.size()); };
    engine::PointerEventData data;
    parts->OnBeginDrag(data);
    // One element of value 0, not an empty vector: the drag start was delivered once, with no
    // arguments.
    EXPECT_EQ(deliveries, std::vector<std::size_t>{0});
}

// A later object takes the place over without removing the earlier one. When the later one is
// destroyed the place becomes empty; it does not return to the first, though that one is still
// alive.
TEST_F(PartRegistry, TheCentralObjectThatWokeLastIsTheInstance) {
    engine::Node* first = Place(R"({"name": "Centre", "components": [{"type": "RectTransform"},
      {"type": "UI_CenterMono", "references": {"Nodes": ["A", "B"], "List": ["B"]}}],
     "children": [{"name": "A"}, {"name": "B"}]})");
    auto* centre = first->GetComponent<UI_CenterMono>();
    EXPECT_EQ(UI_CenterMono::Instance(), centre);
    EXPECT_EQ(centre->Rect(), engine::RectTransform::Of(first));
    EXPECT_EQ(centre->GetNode(1), first->Find("B"));
    // Nodes holds A and B, so 2 is the first index outside.
    EXPECT_THROW(centre->GetNode(2), std::out_of_range);
    engine::Node* second = Place(R"({"name": "Centre2", "components": [{"type": "UI_CenterMono"}]})");
    EXPECT_EQ(UI_CenterMono::Instance(), second->GetComponent<UI_CenterMono>());
    // Lets a frame pass, so a removal put off to the end of the frame would show.
    engine_->AdvanceFrames(1);
    EXPECT_TRUE(first->ActiveSelf());  // the earlier one stays
    second->Destroy();
    // The instance is checked only after a frame, which gives the destruction time to take effect.
    engine_->AdvanceFrames(1);
    EXPECT_EQ(UI_CenterMono::Instance(), nullptr);
    // A root of a loaded scene is kept across scene loads.
    engine_->Scenes().Register("Lobby", 3,
                               [](engine::Scene& scene) { scene.CreateRoot("Centre")->AddComponent<UI_CenterMono>(); });
    // No frame is advanced afterwards, so the new object has to wake within the load itself.
    ASSERT_TRUE(engine_->Scenes().LoadScene("Lobby"));
    ASSERT_NE(UI_CenterMono::Instance(), nullptr);
    // The scene callback created it as a root of Lobby, so finding it in the persistent scene
    // shows that it was moved there on waking.
    EXPECT_EQ(UI_CenterMono::Instance()->GetNode().GetScene(), &engine_->Scenes().PersistentScene());
}

}  // namespace
}  // namespace quillfen
