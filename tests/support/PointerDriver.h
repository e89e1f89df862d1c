// Drives the pointer in tests as a player would: presses, releases, clicks
// and drags at screen positions or on UI nodes (by node or by scene path).
// Each step pushes the input into the engine's queue and runs one Input phase
// of FrameTasks, so events reach the UI through the same road as in the game.
#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace quillfen::engine {
class Node;
class Scene;
}  // namespace quillfen::engine

namespace quillfen::test {

class PointerDriver {
public:
    // The mouse by default; a finger id (0, 1, ...) drives a touch.
    explicit PointerDriver(int pointerId = engine::Input::kMousePointerId);

    void Press(engine::Vector2 screen);
    void Move(engine::Vector2 screen);
    void Release(engine::Vector2 screen);
    void Click(engine::Vector2 screen);
    // Press at `from`, move in `steps` equal steps to `to`, then release unless asked not to.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4, bool release = true);

    void PressOn(const engine::Node& node);
    void ReleaseOn(const engine::Node& node);
    void ClickOn(const engine::Node& node);
    void DragOnto(const engine::Node& from, const engine::Node& to, int steps = 4);
    // By path in the scene ("Root/Panel/Button"); a missing node fails the test.
    void PressOn(const engine::Scene& scene, std::string_view path);
    void ReleaseOn(const engine::Scene& scene, std::string_view path);
    void ClickOn(const engine::Scene& scene, std::string_view path);
    void DragOnto(const engine::Scene& scene, std::string_view from, std::string_view to, int steps = 4);

    // The screen position of the centre of a node's rectangle.
    static engine::Vector2 CenterOf(const engine::Node& node);
    // Runs one Input phase.
    static void Frame();

private:
    void Push(engine::PointerEventType type, engine::Vector2 screen);
    int pointerId_;
};

}  // namespace quillfen::test
