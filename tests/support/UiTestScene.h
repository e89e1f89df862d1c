// A headless UI scene for tests: a scene with an event system, a screen size,
// and helpers that build canvases (with raycasters) and image rectangles at
// given screen positions. Canvases are unscaled, so canvas units are pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::test {

class UiTestScene {
public:
    explicit UiTestScene(engine::Vector2 screen = {800, 600});
    ~UiTestScene();
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    engine::Scene& GetScene() { return scene_; }
    // A root canvas with a graphic raycaster.
    engine::Node* AddCanvas(const std::string& name, int sortingOrder);
    // A nested canvas under `parent` with its own order (override sorting).
    engine::Node* AddNestedCanvas(engine::Node* parent, const std::string& name, int sortingOrder);
    // An image whose rectangle has its centre at `center` (screen pixels) and the given size.
    engine::Image* AddImage(engine::Node* parent, const std::string& name, engine::Vector2 center,
                            engine::Vector2 size = {100, 100});
    // Runs the canvases' update (layout, positions) as the input phase would.
    void Update();

private:
    engine::Scene scene_{"UiTest", 0};
};

// Records every pointer event it gets as "<node>:<Event>" into a shared log.
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    explicit PointerRecorder(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void OnPointerEnter(engine::PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(engine::PointerEventData& d) override { Note("Exit", d); }
    void OnPointerDown(engine::PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(engine::PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(engine::PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Note("EndDrag", d); }
    engine::PointerEventData last{0};

private:
    void Note(const char* what, engine::PointerEventData& d) {
        log_->push_back(GetNode().Name() + ":" + what);
        last = d;
    }
    std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace quillfen::test
