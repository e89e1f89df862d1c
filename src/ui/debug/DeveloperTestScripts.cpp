/*
 * Small test components driven by engine callbacks: one logs pointer events and trigger contacts
 * and follows the drag, the others change a position, a rotation or a vector in Update. They share
 * no state with each other, and what they keep between frames lives in their own fields.
 */
#include "ui/debug/DeveloperTestScripts.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/PointerEventData.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

// --- DragTest ---

void DragTest::Say(std::string_view text) const {
    engine::Log::Info(kChannel, std::string(text) + GetNode().Name());
}

void DragTest::OnPointerEnter(engine::PointerEventData& /*data*/) {
    Say("鼠标进入");
}

void DragTest::OnBeginDrag(engine::PointerEventData& /*data*/) {
    Say("开始拖动");
}

void DragTest::OnDrag(engine::PointerEventData& data) {
    Say("正在拖动");
    GetNode().SetPosition({data.position.x, data.position.y, 0.0f});
}

void DragTest::OnEndDrag(engine::PointerEventData& /*data*/) {
    Say("拖动结束");
}

void DragTest::OnTriggerEnter2D(engine::BoxCollider2D& /*other*/) {
    Say("进来了2d");
}

void DragTest::OnTriggerStay2D(engine::BoxCollider2D& /*other*/) {
    Say("一直在碰撞2d");
}

void DragTest::OnTriggerExit2D(engine::BoxCollider2D& /*other*/) {
    Say("出去了2d");
}

// --- NavTest ---

void NavTest::BindReferences(engine::PrefabReferences& r) {
    r.Bind("target", target);
}

void NavTest::Update(float deltaSeconds) {
    const engine::Node* goal = target.Get();
    if (!goal) return;
    engine::Node& self = GetNode();
    // This comes before the rate grows, so a resting object keeps the rate it had and goes on from
    // there when the target moves away.
    if ((goal->Position() - self.Position()).Magnitude() < kArriveDistance) return;
    // The limit is tested before adding, so the last step may pass it: 14.9 with rotaPow 10 over
    // 0.1 s becomes 15.9 and then stays there.
    if (rotaSpeed <= kRateLimit) rotaSpeed += rotaPow * deltaSeconds;
    // Forward along its own axis, whatever it faces.
    self.SetPosition(self.Position() + self.Forward() * (speed * deltaSeconds));
    // Measured again because the step above has changed the direction to the target.
    const engine::Vector3 toGoal = goal->Position() - self.Position();
    // A zero vector has no direction to look along.
    if (toGoal.SqrMagnitude() <= 0.0f) return;
    const engine::Quaternion from = self.Rotation();
    engine::Quaternion to = engine::Quaternion::LookRotation(toGoal.Normalized(), self.Up());
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (engine::Quaternion::Dot(from, to) < 0.0f) to = {-to.x, -to.y, -to.z, -to.w};
    // Linear and unclamped: a factor above 1 overshoots the wanted rotation.
    const float t = rotaSpeed * deltaSeconds;
    // At rotaSpeed 15 and 0.1 s, t is 1.5. The blend does not keep unit length, hence the
    // normalising below.
    const engine::Quaternion mixed{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                   from.z + (to.z - from.z) * t, from.w + (to.w - from.w) * t};
    self.SetRotation(mixed.Normalized());
}

// --- TestModle ---

void TestModle::Update(float /*deltaSeconds*/) {
    // The device of the screens: the window's keyboard in the game, a test's own keys in a test.
    const bool down = UIManager::Current().Platform().KeyHeld(DeviceKey::M);
    // Only the change from up to down counts; a held key would otherwise flip the vector every
    // frame.
    const bool pressed = down && !wasDown_;
    wasDown_ = down;
    if (!pressed) return;
    const engine::Vector3 up = engine::Vector3::Up();
    // With up as (0, 1, 0), (1, 2, 3) has a dot product of 2, loses (0, 4, 0) and becomes (1, -2,
    // 3).
    test1 = test1 - up * (2.0f * engine::Vector3::Dot(test1, up));
}

// --- TestMovePull ---

void TestMovePull::Update(float deltaSeconds) {
    engine::Node& self = GetNode();
    self.SetPosition(self.Position() + direct * deltaSeconds);
}

}  // namespace quillfen
