// The four small components developers put on objects of their test scenes.
// Nothing in the game makes, finds or calls them; each acts only through the
// engine's callbacks on the object that carries it. Debug builds only, with
// the developer panels.
//
// - DragTest (on a UI object that gets pointer events): logs "鼠标进入",
//   "开始拖动", "正在拖动" and "拖动结束" followed by the object's name, and
//   while dragged puts the object at the pointer's screen position taken as
//   world coordinates (x, y, 0). With a 2D collider on its object it also logs
//   the engine's 2D trigger contacts with another collider (one side a
//   trigger): "进来了2d" as one begins, "一直在碰撞2d" on each later step while
//   it lasts and "出去了2d" as it ends, followed by its own object's name.
// - NavTest: steers toward `target` (none: idle) while it is 1 unit away or
//   more: its turning rate grows by rotaPow a second until it passes 15, it
//   moves forward along its own axis at `speed`, then turns toward the target
//   by an unclamped, normalised linear interpolation of rotaSpeed x dt.
// - TestModle: each press of the M key (the UI manager's device) reflects `test1` on the up axis.
// - TestMovePull: moves by `direct` a second along the world axes.
#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen {

class DragTest : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::ITriggerHandler2D {
public:
    static constexpr std::string_view ClassName = "DragTest";
    static constexpr std::string_view kChannel = "DragTest";

    std::string_view TypeName() const override { return ClassName; }
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // The 2D trigger contact with another collider (its object is not named).
    void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
    void OnTriggerStay2D(engine::BoxCollider2D& other) override;
    void OnTriggerExit2D(engine::BoxCollider2D& other) override;

private:
    void Say(std::string_view text) const;
};

class NavTest : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "NavTest";
    // The rate grows only while it is at most this.
    static constexpr float kRateLimit = 15.0f;
    // Closer than this the object rests.
    static constexpr float kArriveDistance = 1.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Update(float deltaSeconds) override;

    engine::NodeHandle target;
    float speed = 0.0f;
    float rotaSpeed = 0.0f;
    float rotaPow = 0.0f;
};

class TestModle : public engine::Component {
public:
    static constexpr std::string_view ClassName = "TestModle";
    std::string_view TypeName() const override { return ClassName; }
    void Update(float deltaSeconds) override;

    engine::Vector3 test1;

private:
    bool wasDown_ = false;
};

class TestMovePull : public engine::Component {
public:
    static constexpr std::string_view ClassName = "TestMovePull";

    std::string_view TypeName() const override { return ClassName; }
    void Update(float deltaSeconds) override;

    engine::Vector3 direct;
};

}  // namespace quillfen
