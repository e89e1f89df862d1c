// An event placed at a time of an animation clip. `name` says which handler
// takes it (the relay on a role model listens to "AnimCall" with the string
// "AttackPoint" or "ActionDone", and to "EffectPoint" with an index); the
// parameters are whatever the clip's author gave. Held by the controller
// asset; passed to the handlers on the animator's node.
#pragma once

#include <string>

namespace quillfen::engine {

struct AnimationEvent {
    std::string name;
    double time = 0.0;  // seconds into the clip
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

}  // namespace quillfen::engine
