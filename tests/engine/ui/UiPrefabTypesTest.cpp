// UI templates written as data: the toolkit's components come out of a prefab
// with the properties it gives, and a bad enum name is a warning, not a failure.

#include <gtest/gtest.h>

#include "engine/prefab/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

TEST(UiPrefabTypes, ComponentsTakeTheirPropertiesFromThePrefab) {
    UiPrefabTypes::Register();
    UiPrefabTypes::Register();  // twice is harmless
    // The capture has to exist before the prefab is instantiated, or the warning checked at the
    // end could be missed.
    test::LogCapture logs;
    // One template covers a root with several components and a child with its own. "Sideways" is
    // the one deliberately bad value; the properties around it are valid, which shows whether a
    // bad one spoils its neighbours.
    const auto prefab = Prefab::Parse(R"({"format": 1, "root": {"name": "Panel", "components": [
        {"type": "RectTransform", "properties": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                 "sizeDelta": [300, 40], "anchoredPosition": [10, -20]}},
        {"type": "CanvasGroup", "properties": {"alpha": 0.25, "interactable": false}},
        {"type": "Image", "properties": {"color": [1, 0, 0, 0.5], "sprite": "Common/icon_coin", "raycastTarget": false}},
        {"type": "Button", "properties": {"interactable": false}}],
      "children": [{"name": "Label", "components": [
        {"type": "Text", "properties": {"text": "Hi", "fontSize": 30, "alignment": "Sideways"}}]}]}})",
                                      "Test/Panel");
    // Fatal, since the next steps dereference the prefab.
    ASSERT_TRUE(prefab);
    std::vector<std::string> errors;
    const Node::Ptr node = prefab->Instantiate(&errors);
    ASSERT_NE(node, nullptr);
    // Errors and log warnings are separate channels: the unknown alignment must leave this list
    // empty and still yield a node.
    EXPECT_TRUE(errors.empty());
    const auto* rect = node->GetComponent<RectTransform>();
    EXPECT_EQ(rect->Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{300, 40}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{10, -20}));
    EXPECT_FLOAT_EQ(node->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_FALSE(node->GetComponent<CanvasGroup>()->Interactable());
    const auto* image = node->GetComponent<Image>();
    EXPECT_EQ(image->Sprite().Path(), "Common/icon_coin");
    // The fourth number of the colour array is its alpha, so [1, 0, 0, 0.5] reads back as 0.5.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FALSE(node->GetComponent<Button>()->Interactable());
    const auto* text = node->FindChild("Label")->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "Hi");
    EXPECT_EQ(text->FontSize(), 30);
    // The unknown name leaves the text at UpperLeft, while the string and size given beside it
    // still apply.
    EXPECT_EQ(text->Alignment(), TextAnchor::UpperLeft);
    // The warning has to name the property, so that whoever wrote the template can find the bad
    // entry.
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "alignment"));
}

}  // namespace
}  // namespace quillfen::engine
