/*
 * Builds a small UI tree in code at known screen positions. The constructor sets the screen size
 * and clears the input before the event system is created, and the destructor empties the scene
 * before it clears the input again. Adding a canvas refreshes all canvases at once, whereas adding
 * an image does not, so a later refresh is left to Update.
 */
#include "tests/support/UiTestScene.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScreenSize.h"

namespace quillfen::test {

using namespace engine;

UiTestScene::UiTestScene(Vector2 screen) {
    ScreenSize::Set(screen.x, screen.y);
    Input::Reset();
    scene_.CreateRoot("EventSystem")->AddComponent<EventSystem>();
}

UiTestScene::~UiTestScene() {
    scene_.Clear();
    Input::Reset();
}

Node* UiTestScene::AddCanvas(const std::string& name, int sortingOrder) {
    Node* n = scene_.CreateRoot(name);
    n->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    n->AddComponent<GraphicRaycaster>();
    Canvas::UpdateCanvases();
    return n;
}

Node* UiTestScene::AddNestedCanvas(Node* parent, const std::string& name, int sortingOrder) {
    Node* n = parent->CreateChild(name);
    auto* rt = n->AddComponent<RectTransform>();
    // Anchors on opposite corners with a zero size delta stretch the child over its whole parent.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* c = n->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(sortingOrder);
    Canvas::UpdateCanvases();
    return n;
}

Image* UiTestScene::AddImage(Node* parent, const std::string& name, Vector2 center, Vector2 size) {
    Node* n = parent->CreateChild(name);
    auto* rt = n->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    // Anchored to the parent's lower-left corner, which is the screen origin for full-screen parents.
    const auto parentCorners = RectTransform::Of(parent)->GetWorldCorners();
    // With the parent's corner at {50, 20}, a centre of {150, 100} becomes {100, 80}.
    rt->SetAnchoredPosition(center - Vector2{parentCorners[0].x, parentCorners[0].y});
    return n->AddComponent<Image>();
}

void UiTestScene::Update() {
    Canvas::UpdateCanvases();
}

}  // namespace quillfen::test
