// The animation controller asset of a model: named states, each one clip with
// its length in seconds, a loop flag, a speed and its events, plus the float
// parameters with their defaults and the state that plays first. Parsed from
// JSON by whoever loads the asset (the bundle reader, tests); shared by every
// Animator of that model and never changed after parsing.
//
//   { "defaultState": "Ground",
//     "parameters": { "Speed": 0 },
//     "states": [ { "name": "Attack", "length": 0.8, "loop": false, "speed": 1,
//                   "events": [ { "name": "AnimCall", "time": 0.4, "string": "AttackPoint" } ] } ] }
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace quillfen::engine {

struct AnimationStateData {
    std::string name;
    double length = 1.0;  // seconds, > 0
    bool loop = false;
    float speed = 1.0f;                  // >= 0
    std::vector<AnimationEvent> events;  // by time, then in the order written
};

class AnimatorController {
public:
    // Null (with the reasons logged, naming `source`) when the text is not a
    // controller; bad states are left out and bad event times clamped, each with a warning.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string_view source);

    const std::string& Source() const { return source_; }
    const AnimationStateData* FindState(std::string_view name) const;
    const AnimationStateData& DefaultState() const { return states_[defaultState_]; }
    // Test seam: the animation tests read a controller's states; the animator starts from the default one.
    const std::vector<AnimationStateData>& States() const { return states_; }

    const std::map<std::string, float, std::less<>>& Parameters() const { return parameters_; }

private:
    std::string source_;
    std::vector<AnimationStateData> states_;  // never empty
    std::size_t defaultState_ = 0;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace quillfen::engine
