/*
 * Builds the tweens: each factory pairs a getter, a setter and a blend function, or a shake path,
 * with a length in seconds and registers the result with the shared manager. The returned handle
 * is for further set-up, which should follow at once, since the tween runs from the manager's next
 * tick. Node factories also set the target and the link, so their tweens can be found by node and
 * end with it. Those built from plain functions have neither until the caller sets them.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace quillfen::engine {
namespace {

Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) {
    return Vector3::Lerp(a, b, t);
}

// The node setters and getters check the handle: a node destroyed inside the
// step (by another tween's callback) is never touched.
template <class T>
Tween StartNodeTween(Node& node, std::function<T(Node&)> get, std::function<void(Node&, const T&)> set, T to,
                     float seconds, typename PropertyTween<T>::Lerp lerp) {
    // The lambdas capture the handle and not the node reference, which would dangle once the node
    // is destroyed.
    NodeHandle handle = node.Handle();
    auto tween = std::make_shared<PropertyTween<T>>(
        [handle, get] {
            Node* n = handle.Get();
            return n ? get(*n) : T{};
        },
        [handle, set](const T& v) {
            if (Node* n = handle.Get()) set(*n, v);
        },
        std::move(to), seconds, std::move(lerp));
    // The raw address is only a key for KillTarget; the link is what ends the tween when the node
    // goes.
    tween->target = &node;
    tween->link = TweenLink(handle);
    TweenManager::Shared().Add(tween);
    return Tween(tween);
}

// Adds neither target nor link. StartShake sets both before coming here; Float, ColorTo and
// ColorAlpha leave them empty, so objects their functions capture must outlive the tween unless
// SetLink ties it to them.
template <class T>
Tween StartTween(std::shared_ptr<T> tween) {
    TweenManager::Shared().Add(tween);
    return Tween(tween);
}

RandomSource& TweenRandom() {
    // One source for all shakes that bring none of their own, created on first use. The fixed seed
    // makes the same shakes, made in the same order, draw the same paths in every run.
    static XorShift128 source(0x5eed);
    return source;
}

Tween StartShake(Node& node, float seconds, const Tweens::Shake& shake, bool scale) {
    NodeHandle handle = node.Handle();
    ShakeTween::Settings settings{shake.strength, shake.vibrato, shake.randomness, shake.fadeOut};
    // The constructor draws the whole path during this call and keeps no reference to the source,
    // so shake.random need not outlive it.
    auto tween = std::make_shared<ShakeTween>(
        [handle, scale] {
            Node* n = handle.Get();
            // The zero returned for a lost node is never written to it, as the setter checks the
            // same handle.
            if (!n) return Vector3{};
            return scale ? n->LocalScale() : n->LocalPosition();
        },
        [handle, scale](const Vector3& v) {
            if (Node* n = handle.Get()) scale ? n->SetLocalScale(v) : n->SetLocalPosition(v);
        },
        seconds, settings, shake.random ? *shake.random : TweenRandom());
    tween->target = &node;
    tween->link = TweenLink(handle);
    return StartTween(tween);
}

}  // namespace

Tween Tweens::Move(Node& node, Vector3 to, float seconds) {
    return StartNodeTween<Vector3>(
        node, [](Node& n) { return n.Position(); }, [](Node& n, const Vector3& v) { n.SetPosition(v); }, to, seconds,
        LerpVector);
}

Tween Tweens::LocalMove(Node& node, Vector3 to, float seconds) {
    return StartNodeTween<Vector3>(
        node, [](Node& n) { return n.LocalPosition(); }, [](Node& n, const Vector3& v) { n.SetLocalPosition(v); }, to,
        seconds, LerpVector);
}

Tween Tweens::LocalMoveX(Node& node, float x, float seconds) {
    return StartNodeTween<float>(
        node, [](Node& n) { return n.LocalPosition().x; },
        [](Node& n, const float& v) {
            // The position is read again at each step and only x is replaced, so another tween may
            // move y or z meanwhile. LocalMove writes all three.
            Vector3 p = n.LocalPosition();
            p.x = v;
            n.SetLocalPosition(p);
        },
        x, seconds, [](const float& a, const float& b, float t) { return a + (b - a) * t; });
}

// The goal is normalized because Slerp works on unit quaternions, and a caller's value may have
// drifted from length 1.
Tween Tweens::Rotate(Node& node, Quaternion to, float seconds) {
    return StartNodeTween<Quaternion>(
        node, [](Node& n) { return n.Rotation(); }, [](Node& n, const Quaternion& q) { n.SetRotation(q); },
        to.Normalized(), seconds,
        [](const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); });
}

Tween Tweens::LocalRotate(Node& node, Quaternion to, float seconds) {
    return StartNodeTween<Quaternion>(
        node, [](Node& n) { return n.LocalRotation(); }, [](Node& n, const Quaternion& q) { n.SetLocalRotation(q); },
        to.Normalized(), seconds,
        [](const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); });
}

Tween Tweens::LocalRotate(Node& node, Vector3 eulerDegrees, float seconds) {
    // The angles become a single orientation first, so whole turns are lost: 370 degrees about an
    // axis is the same goal as 10.
    return LocalRotate(node, Quaternion::Euler(eulerDegrees), seconds);
}

Tween Tweens::Scale(Node& node, Vector3 to, float seconds) {
    return StartNodeTween<Vector3>(
        node, [](Node& n) { return n.LocalScale(); }, [](Node& n, const Vector3& v) { n.SetLocalScale(v); }, to,
        seconds, LerpVector);
}

Tween Tweens::Scale(Node& node, float uniform, float seconds) {
    // A uniform 2 becomes the goal (2, 2, 2); a node with unequal scales has each axis blend from
    // its own value.
    return Scale(node, Vector3{uniform, uniform, uniform}, seconds);
}

Tween Tweens::ShakePosition(Node& node, float seconds, const Shake& shake) {
    // The shake swings around the local position found at its start and writes all three axes, so
    // another tween of that position would compete with it.
    return StartShake(node, seconds, shake, false);
}

Tween Tweens::ShakeScale(Node& node, float seconds, const Shake& shake) {
    return StartShake(node, seconds, shake, true);
}

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
    // The wrapper adapts a setter taking a float by value to the const reference form the tween
    // calls. The blend is not clamped: from 2 to 6, t = 0.25 gives 3 and t = 1.1 gives 6.4, so an
    // ease that overshoots shows as such.
    return StartTween(std::make_shared<PropertyTween<float>>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, to, seconds,
        [](const float& a, const float& b, float t) { return a + (b - a) * t; }));
}

// Writes the whole colour at each step, so a tint set by other code meanwhile is overwritten;
// ColorAlpha is the one that keeps it.
Tween Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds) {
    return StartTween(std::make_shared<PropertyTween<Color>>(
        std::move(getter), [setter = std::move(setter)](const Color& c) { setter(c); }, to, seconds,
        [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }));
}

// Both lambdas need the getter, so each holds a copy and only the setter is moved. Halfway from
// alpha 1 to 0 with a linear ease, the setter receives the current colour with alpha 0.5.
Tween Tweens::ColorAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float seconds) {
    // Reads the colour at every step, so a tint changed meanwhile is kept.
    return StartTween(std::make_shared<PropertyTween<float>>(
        [getter] { return getter().a; },
        [getter, setter = std::move(setter)](const float& a) { setter(getter().WithAlpha(a)); }, alpha, seconds,
        [](const float& a, const float& b, float t) { return a + (b - a) * t; }));
}

// An empty sequence has length 0, so its first tick already counts as reaching the end and
// completes it. That is why it must be filled before the manager ticks again.
Sequence Tweens::NewSequence() {
    auto sequence = std::make_shared<SequenceTween>();
    TweenManager::Shared().Add(sequence);
    return Sequence(sequence);
}

}  // namespace quillfen::engine
