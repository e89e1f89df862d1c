// A tween of one value reached through a getter and a setter: node positions,
// rotations and scales, colours, alphas, any float. The start value is read
// when the tween starts (after its delay, or when its sequence reaches it);
// the end value is fixed when it is made. A getter or setter that throws is
// logged and ends the tween. Made by the Tweens factories.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/tween/TweenBase.h"

namespace quillfen::engine {

template <class T>
class PropertyTween final : public TweenBase {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerp = std::function<T(const T& from, const T& to, float t)>;

    PropertyTween(Getter getter, Setter setter, T end, float durationSeconds, Lerp lerp)
        : TweenBase(durationSeconds),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          lerp_(std::move(lerp)),
          end_(std::move(end)) {}

    bool TargetAlive() const override { return !failed_ && TweenBase::TargetAlive(); }

protected:
    bool Startup() override {
        return Guard("tween getter", [this] { start_ = getter_(); });
    }

    void ApplyAt(double pos) override {
        const float t = duration > 0.0f ? static_cast<float>(pos / duration) : 1.0f;
        const float eased = Easing::Evaluate(ease, t);
        // The ends are set exactly (a rotation lands on its target, not on its negation).
        Guard("tween setter", [this, eased] {
            setter_(eased == 1.0f ? end_ : eased == 0.0f ? start_ : lerp_(start_, end_, eased));
        });
    }

private:
    template <class F>
    bool Guard(std::string_view what, F&& f) {
        if (failed_) return false;
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            ReportThrow(what, e.what());
        } catch (...) {
            ReportThrow(what, "unknown exception");
        }
        failed_ = true;
        return false;
    }

    Getter getter_;
    Setter setter_;
    Lerp lerp_;
    T start_{};
    T end_;
    bool failed_ = false;
};

}  // namespace quillfen::engine
