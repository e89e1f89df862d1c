/*
 * Draws a whole path of offsets in the constructor and later moves a value along it. Startup reads
 * the rest value once, and ApplyAt finds the two offsets around the current time, blends them and
 * writes rest plus offset through the setter. A getter or setter that throws a standard exception
 * sets failed_, which makes TargetAlive false, so the owner stops stepping the shake.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/math/Quaternion.h"

namespace quillfen::engine {

ShakeTween::ShakeTween(Getter getter, Setter setter, float durationSeconds, const Settings& settings,
                       RandomSource& random)
    : TweenBase(durationSeconds), getter_(std::move(getter)), setter_(std::move(setter)) {
    ease = Ease::Linear;
    // Ten shakes a second for 0.5 s give 5 offsets: four drawn and the closing zero. The minimum
    // of 2 keeps at least one real swing and keeps the fade's divisor, count - 1, above zero.
    const int count = std::max(2, static_cast<int>(std::lround(std::max(0, settings.vibrato) * duration)));
    const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    // A shake in the plane (UI) turns about z; one with depth turns about a drawn axis.
    const bool planar = settings.strength.z == 0.0f;
    Vector3 dir = planar ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    dir = Quaternion::AngleAxis(random.Range(0.0f, 360.0f), planar ? Vector3::Forward() : Vector3::Right()) * dir;
    offsets_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            Vector3 axis = Vector3::Forward();
            if (!planar) {
                // Braces evaluate left to right, so the three draws keep a fixed order and the
                // same source state gives the same path.
                const Vector3 pick{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
                axis = Vector3::Cross(dir, pick).Normalized();
                // A pick parallel to dir has no cross product to turn about. Up is tried next, and
                // Right serves when dir itself lies along Up.
                if (axis.SqrMagnitude() == 0.0f) axis = Vector3::Cross(dir, Vector3::Up()).Normalized();
                if (axis.SqrMagnitude() == 0.0f) axis = Vector3::Right();
            }
            // Each shake swings back the way it came, turned by up to `randomness`.
            const float turn = 180.0f + random.Range(-randomness, randomness);
            // With randomness 90 the turn is between 90 and 270 degrees; with 0 it is a straight
            // reversal. Normalizing keeps rounding from building up over many turns.
            dir = (Quaternion::AngleAxis(turn, axis) * dir).Normalized();
        }
        // With 5 offsets the four drawn ones are scaled by 1, 0.75, 0.5 and 0.25.
        const float fade = settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        offsets_.push_back(Vector3::Scale(dir, settings.strength) * fade);
    }
    offsets_.push_back(Vector3::Zero());
}

bool ShakeTween::Startup() {
    try {
        base_ = getter_();
        return true;
    } catch (const std::exception& e) {
        ReportThrow("shake getter", e.what());
    }
    failed_ = true;
    return false;
}

void ShakeTween::ApplyAt(double pos) {
    if (failed_) return;
    // A shake of no length goes straight to its end, which also avoids dividing by zero.
    const float t = duration > 0.0f ? std::clamp(static_cast<float>(pos / duration), 0.0f, 1.0f) : 1.0f;
    const float eased = Easing::Evaluate(ease, t);
    // Segment i runs from offset i-1 (the rest value before the first) to offset i.
    const float scaled = eased * static_cast<float>(offsets_.size());
    // With 5 offsets and eased 0.5, scaled is 2.5: segment 2, halfway from offset 1 to offset 2.
    // At eased 1 scaled is 5, past the last index, hence the cap.
    const std::size_t segment = std::min(static_cast<std::size_t>(scaled), offsets_.size() - 1);
    const float within = scaled - static_cast<float>(segment);
    const Vector3 from = segment == 0 ? Vector3::Zero() : offsets_[segment - 1];
    const Vector3 to = offsets_[segment];
    const Vector3 offset = eased >= 1.0f ? Vector3::Zero() : Vector3::Lerp(from, to, within);
    try {
        setter_(base_ + offset);
    } catch (const std::exception& e) {
        ReportThrow("shake setter", e.what());
        failed_ = true;
    }
}

}  // namespace quillfen::engine
