// Factories of every tween the game makes. Each tween starts on its own in
// the shared TweenManager; node tweens have the node as target (KillTarget)
// and end untouched when the node is destroyed. The generic forms take a
// getter and a setter (an Image colour, a CanvasGroup alpha); give them a
// target and a link (SetTarget, SetLink) so that they can be killed by their
// owner and end with it. Durations are seconds; the default ease is OutQuad.
#pragma once

#include <functional>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace quillfen::engine {

class Node;

class Tweens {
public:
    // --- nodes ---
    static Tween Move(Node& node, Vector3 to, float seconds);  // world position
    static Tween LocalMove(Node& node, Vector3 to, float seconds);
    static Tween LocalMoveX(Node& node, float x, float seconds);
    static Tween Rotate(Node& node, Quaternion to, float seconds);       // world, the shortest way
    static Tween LocalRotate(Node& node, Quaternion to, float seconds);  // the shortest way
    static Tween LocalRotate(Node& node, Vector3 eulerDegrees, float seconds);
    static Tween Scale(Node& node, Vector3 to, float seconds);  // local scale
    static Tween Scale(Node& node, float uniform, float seconds);

    // Shakes around the value at the start and ends on it. Without a random
    // source the tweens' own source is used, never the shared game one.
    struct Shake {
        Vector3 strength{1, 1, 0};
        int vibrato = 10;
        float randomness = 90.0f;
        bool fadeOut = true;
        RandomSource* random = nullptr;
    };
    static Tween ShakePosition(Node& node, float seconds, const Shake& shake);  // local position
    static Tween ShakeScale(Node& node, float seconds, const Shake& shake);

    // --- any value ---
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds);
    static Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds);
    // Only the alpha of a colour (an image fading with its tint kept).
    static Tween ColorAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                            float seconds);

    // An empty sequence that starts on its own; fill it in the same frame.
    static Sequence NewSequence();
};

}  // namespace quillfen::engine
