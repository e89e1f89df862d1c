/*
 * Turns gestures on screen points or UI nodes into single pointer events, each followed by one
 * Input phase. A gesture breaks down into Press, Move and Release, which end in Push, so one event
 * is handled before the next is queued. Calls by path look the node up and hand it to the call by
 * node, which aims at the centre of its rectangle.
 */
#include "tests/support/PointerDriver.h"

#include <gtest/gtest.h>

#include "engine/core/FrameTasks.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::test {

using engine::Vector2;

PointerDriver::PointerDriver(int pointerId) : pointerId_(pointerId) {
    engine::Input::InstallFrameTask();
}

void PointerDriver::Frame() {
    // One count for all drivers in the process, so it keeps rising from test to test; the first
    // phase gets 1.
    static std::uint64_t frame = 0;
    engine::FrameTasks::Run(engine::FramePhase::Input, {1.0f / 60.0f, 1.0f / 60.0f, 0.0, ++frame});
}

void PointerDriver::Push(engine::PointerEventType type, Vector2 screen) {
    engine::Input::PushPointer({type, pointerId_, screen});
    Frame();
}

void PointerDriver::Press(Vector2 screen) {
    Push(engine::PointerEventType::Down, screen);
}
void PointerDriver::Move(Vector2 screen) {
    Push(engine::PointerEventType::Move, screen);
}
void PointerDriver::Release(Vector2 screen) {
    Push(engine::PointerEventType::Up, screen);
}

void PointerDriver::Click(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int steps, bool release) {
    Press(from);
    // With no steps the loop would send no move at all; the clamp gives at least one, straight to
    // the end point.
    steps = steps < 1 ? 1 : steps;
    // Starts at 1 because the press already covered `from`: 4 steps move to 0.25, 0.5, 0.75 and 1
    // of the way.
    for (int i = 1; i <= steps; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    if (release) Release(to);
}

Vector2 PointerDriver::CenterOf(const engine::Node& node) {
    const engine::RectTransform* rt = engine::RectTransform::Of(&node);
    if (!rt) {
        // This records a failure without ending the test, so the caller goes on with the value
        // returned below.
        ADD_FAILURE() << "node " << node.Path() << " has no RectTransform";
        return {};
    }
    const auto c = rt->GetWorldCorners();
    // The midpoint of two opposite corners: (10, 20) and (30, 60) give (20, 40).
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

void PointerDriver::PressOn(const engine::Node& node) {
    Press(CenterOf(node));
}
void PointerDriver::ReleaseOn(const engine::Node& node) {
    Release(CenterOf(node));
}
void PointerDriver::ClickOn(const engine::Node& node) {
    Click(CenterOf(node));
}

void PointerDriver::DragOnto(const engine::Node& from, const engine::Node& to, int steps) {
    // Both centres are taken before the press, so a node that moves during the drag doesn't shift
    // the target.
    Drag(CenterOf(from), CenterOf(to), steps);
}

namespace {
const engine::Node* FindOrFail(const engine::Scene& scene, std::string_view path) {
    const engine::Node* node = scene.Find(path);
    if (!node) ADD_FAILURE() << "no node at " << path;
    return node;
}
}  // namespace

void PointerDriver::PressOn(const engine::Scene& scene, std::string_view path) {
    if (const engine::Node* node = FindOrFail(scene, path)) PressOn(*node);
}

void PointerDriver::ReleaseOn(const engine::Scene& scene, std::string_view path) {
    if (const engine::Node* node = FindOrFail(scene, path)) ReleaseOn(*node);
}

void PointerDriver::ClickOn(const engine::Scene& scene, std::string_view path) {
    if (const engine::Node* node = FindOrFail(scene, path)) ClickOn(*node);
}

void PointerDriver::DragOnto(const engine::Scene& scene, std::string_view from, std::string_view to, int steps) {
    const engine::Node* a = scene.Find(from);
    const engine::Node* b = scene.Find(to);
    if (!a || !b) {
        // When both are missing, `from` is the one reported.
        ADD_FAILURE() << "no node at " << (a ? to : from);
        return;
    }
    DragOnto(*a, *b, steps);
}

}  // namespace quillfen::test
