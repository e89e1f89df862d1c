// A shake of a Vector3 value (a node's local position or local scale) around
// the value it has when the shake starts, ending exactly on that value.
// The path is drawn when the shake is made, from the random source given to
// the factory, so a shake never draws from the shared game source at a moment
// that would shift a battle's draws. Made by Tweens::ShakePosition/ShakeScale.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenBase.h"

namespace quillfen::engine {

class ShakeTween final : public TweenBase {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    struct Settings {
        Vector3 strength;       // largest offset on each axis
        int vibrato = 10;       // shakes per second
        float randomness = 90;  // degrees, 0 to 180: how far each shake turns from straight back
        bool fadeOut = true;    // offsets shrink to nothing by the end
    };

    ShakeTween(Getter getter, Setter setter, float durationSeconds, const Settings& settings, RandomSource& random);

    // The offsets the shake passes through, the last one zero.
    bool TargetAlive() const override { return !failed_ && TweenBase::TargetAlive(); }

protected:
    bool Startup() override;
    void ApplyAt(double pos) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> offsets_;
    Vector3 base_{};
    bool failed_ = false;
};

}  // namespace quillfen::engine
