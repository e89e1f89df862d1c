/*
 * Builds a notice node by node under the UI manager's root canvas and runs one callback when its
 * button is pressed. Show first asks Find for a notice already up; otherwise it lays out backdrop,
 * panel, texts and button, then binds the button to Press. Press runs the stored callback and
 * takes the notice down only when that answers true. The node's name is the one record that a
 * notice is up, so nothing else has to be kept in step.
 */
#include "ui/framework/ScreenTroubleNotice.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.72f};
constexpr Color kPanel{0.13f, 0.14f, 0.17f, 1.0f};
constexpr Color kTitle{0.96f, 0.86f, 0.55f, 1.0f};
constexpr Color kMessage{0.92f, 0.93f, 0.95f, 1.0f};
constexpr Color kButton{0.30f, 0.45f, 0.70f, 1.0f};
constexpr Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};

// A child stretched between the anchors, inset by the offsets (in the reference resolution's units).
engine::Node* Part(engine::Node& parent, const char* name, Vector2 lower, Vector2 upper, Vector2 offsetMin = {0, 0},
                   Vector2 offsetMax = {0, 0}) {
    engine::Node* part = parent.CreateChild(name);
    auto* rect = part->AddComponent<engine::RectTransform>();
    rect->SetAnchors(lower, upper);
    // Size and position are zeroed first, because the offsets set after them decide the final
    // rectangle.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return part;
}

// Texts take no raycasts, so a press on the label lands on the button's image behind it.
engine::Text* AddText(engine::Node& node, const std::string& text, int size, Color color, engine::TextAnchor anchor) {
    auto* label = node.AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(anchor);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// The lookup goes by node name, which is why Press renames the node: a closed notice is then
// missed here even before it is destroyed.
engine::Node* NoticeNode(const UIManager& ui) {
    engine::Node* canvas = ui.CanvasRoot();
    return canvas ? canvas->FindChild(ScreenTroubleNotice::ClassName) : nullptr;
}

}  // namespace

ScreenTroubleNotice* ScreenTroubleNotice::Find(const UIManager& ui) {
    engine::Node* node = NoticeNode(ui);
    return node ? node->GetComponent<ScreenTroubleNotice>() : nullptr;
}

ScreenTroubleNotice* ScreenTroubleNotice::Show(UIManager& ui, Content content) {
    // The new content is dropped here, its onPress included; the first notice keeps its own text
    // and action.
    if (ScreenTroubleNotice* shown = Find(ui)) return shown;
    engine::Node* canvasRoot = ui.CanvasRoot();
    if (!canvasRoot) {
        engine::Log::Error(UIManager::kChannel,
                           "the notice \"" + content.title + "\" cannot be shown: the UI root has no canvas");
        return nullptr;
    }
    engine::Node* root = Part(*canvasRoot, ClassName.data(), {0, 0}, {1, 1});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    // The backdrop takes the presses meant for the screens and the board beneath.
    root->AddComponent<engine::Image>()->SetColor(kBackdrop);

    engine::Node* panel = Part(*root, "Panel", {0.12f, 0.12f}, {0.88f, 0.88f});
    panel->AddComponent<engine::Image>()->SetColor(kPanel);
    engine::Node* title = Part(*panel, "Title", {0, 1}, {1, 1}, {40, -130}, {-40, -30});
    // The message stops 150 units below the panel's top and 170 above its bottom. The title ends
    // at 130 and the button's top is at 140, so a gap of 20 and one of 30 remain.
    engine::Node* message = Part(*panel, "Message", {0, 0}, {1, 1}, {60, 170}, {-60, -150});
    // Both anchors are the same point, the middle of the bottom edge, so the offsets alone give
    // the size: 520 wide (-260 to 260) and 100 high (40 to 140).
    engine::Node* button = Part(*panel, "Button", {0.5f, 0}, {0.5f, 0}, {-260, 40}, {260, 140});
    button->AddComponent<engine::Image>()->SetColor(kButton);
    engine::Node* label = Part(*button, "Label", {0, 0}, {1, 1}, {12, 6}, {-12, -6});

    auto* notice = root->AddComponent<ScreenTroubleNotice>();
    AddText(*title, content.title, 52, kTitle, engine::TextAnchor::MiddleCenter);
    notice->message_ = AddText(*message, content.message, 34, kMessage, engine::TextAnchor::MiddleCenter);
    AddText(*label, content.button, 40, kLabel, engine::TextAnchor::MiddleCenter);
    notice->button_ = button->AddComponent<engine::Button>();
    notice->onPress_ = std::move(content.onPress);
    // The binding holds a checked reference instead of a raw pointer, so a press that comes after
    // the component is gone does nothing.
    engine::ComponentRef<ScreenTroubleNotice> self(notice);
    notice->bindings_.Click(notice->button_.Get(), [self] {
        if (ScreenTroubleNotice* shown = self.Get()) shown->Press();
    });
    return notice;
}

void ScreenTroubleNotice::Press() {
    std::function<bool()> action = onPress_;
    if (!action) {
        engine::Log::Error(UIManager::kChannel, "the notice's button has nothing to do");
        return;
    }
    // On false nothing has been changed: the binding and the callback stay, and the next press
    // tries again.
    if (!action()) return;
    // Gone at the end of the frame, and no longer the notice from now: a screen that fails after this press
    // (on the way it took) is told afresh.
    bindings_.Clear();
    GetNode().SetName("ScreenTroubleNotice (closed)");
    GetNode().SetActive(false);
    GetNode().Destroy();
}

}  // namespace quillfen
