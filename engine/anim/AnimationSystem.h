// Advances every Animator that is active and enabled, once per frame in the
// Animation phase, by the scaled frame time, in the order the animators were
// made; animators their owner advances are skipped. Animators register themselves when added to a node and leave
// when they are destroyed (or freed), so a frame costs only the animators that are there. Tests may call
// Tick with a FrameContext of their own.
#pragma once

#include <cstddef>

#include "engine/core/FrameTasks.h"

namespace quillfen::engine {

class Animator;

class AnimationSystem {
public:
    // Registers the step in the Animation phase (once).
    static void Install();
    static void Uninstall();

    static void Register(Animator& animator);
    static void Unregister(Animator& animator);
    static void Tick(const FrameContext& frame);
    // Animators still alive (active or not).
    static std::size_t Count();

private:
    static void CompactIfSparse();
};

}  // namespace quillfen::engine
