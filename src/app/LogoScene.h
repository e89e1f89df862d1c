// The logo scene: when the logo animation reaches its end event, logoAnim
// hands it to LogoScene, which waits changeSceneDelayAfterAnim seconds of game
// time (2 by default; at least until the next frame, even for 0) and then
// loads the scene "Start" by name. The animation here is a timed one: the
// logo shows for its length and then raises its end event, once.
#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace quillfen {

class LogoScene : public engine::Component {
public:
    static constexpr std::string_view ClassName = "LogoScene";
    static constexpr std::string_view kStartScene = "Start";

    std::string_view TypeName() const override { return ClassName; }

    // Starts its own wait and load; each call waits afresh.
    void OnAnimComplete();

    float changeSceneDelayAfterAnim = 2.0f;

private:
    engine::Routine DelayedLoad();
};

// The logo animation's end: after `animSeconds` of game time it raises its end event once.
class logoAnim : public engine::Component {
public:
    static constexpr std::string_view ClassName = "logoAnim";

    std::string_view TypeName() const override { return ClassName; }
    void Update(float deltaSeconds) override;

    // The end event of the animation: forwards to the logo scene.
    void OnAnimComplete();

    engine::ComponentRef<LogoScene> logoScene;
    float animSeconds = 1.0f;

private:
    float played_ = 0.0f;
    bool ended_ = false;
};

}  // namespace quillfen
