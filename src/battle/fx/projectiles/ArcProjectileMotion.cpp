#include "battle/fx/projectiles/ArcProjectileMotion.h"

#include <algorithm>
#include <cmath>

#include "core/FloatRounding.h"

namespace quillfen {

namespace {

// sqrt of the ratio held within [0, 1]; a flight estimate of 0 counts as a full ratio.
float RootOfRatio(int counter, int flightMs) {
    if (flightMs <= 0) return 1.0f;
    const float ratio = static_cast<float>(2 * counter) / static_cast<float>(flightMs);
    return std::sqrt(std::clamp(ratio, 0.0f, 1.0f));
}

}  // namespace

bool ArcProjectileMotion::FlyToward(const ILogicTransform& aimed, ILogicTransform& self, float arriveDistance,
                                    int ms) {
    const engine::Vector3 aim = aimed.GetPosition() + engine::Vector3(0.0f, 0.5f, 0.0f);
    const engine::Vector3 position = self.GetPosition();
    const engine::Vector3 offset = aim - position;
    const float dh = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    if (dh <= arriveDistance) return true;
    remainingMs = FloatRounding::RoundHalfEvenToInt(dh * 1000.0f / speed);
    if (flightMs <= 0) flightMs = remainingMs;

    const float msf = static_cast<float>(ms);
    engine::Vector3 step = offset / offset.Magnitude() * speed * msf * 0.001f;
    float v;
    if (remainingMs > elapsedMs) {
        v = arcSpeed * (1.0f - RootOfRatio(elapsedMs, flightMs));
    } else {
        v = -arcSpeed * (1.0f - RootOfRatio(remainingMs, flightMs));
    }
    step.y = v * msf * 0.001f;

    const engine::Vector3 moved = position + step;
    self.SetPosition(moved);
    // Never below the aim height; the second write makes the blend run from the unfloored point.
    if (moved.y < aim.y) self.SetPosition(engine::Vector3(moved.x, aim.y, moved.z));

    const float length2 = step.SqrMagnitude();
    if (length2 > 0.01f) self.SetRotation(engine::Quaternion::LookRotation(step / std::sqrt(length2)));
    return false;
}

}  // namespace quillfen
