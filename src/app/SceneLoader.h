// SceneLoader: every scene change after start-up. It switches to the scene
// "Loading", closes every screen and opens the loading screen in the caller's
// frame; at the end of that frame it loads the target scene asynchronously
// with its activation held, and moves the loading screen's percentage along a
// fixed timeline: up to 90 while it follows the load (never faster than 100 a
// second of frame time), on to 100, then a quarter of a second in which the
// screen darkens. Only then is the target let in; the completion callback
// runs and the loading screen fades out over the new scene.
//
// A manager singleton: the app's root object gives it its host eighth among
// the managers, and the loader runs its routines on that host, so they outlive
// the scenes they replace. One change runs at a time: a change asked for while
// one is running is ignored with a warning (the two would drive one set of
// fields). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/ManagerSingleton.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Node.h"

namespace quillfen {

namespace engine {
class AsyncOperation;
}
class LoadUI;

class SceneLoader : public ManagerSingleton<SceneLoader> {
public:
    static constexpr std::string_view ClassName = "SceneLoader";
    static constexpr std::string_view kChannel = "scene";
    static constexpr std::string_view kLoadingScene = "Loading";
    // The percentage at which the engine's progress stops while activation is held.
    static constexpr float kHeldPercent = 90.0f;
    static constexpr float kPercentPerSecond = 100.0f;
    static constexpr float kCoverSeconds = 0.25f;

    using Callback = std::function<void()>;

    SceneLoader() = default;
    ~SceneLoader() override = default;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Keeps the host; a later call replaces it.
    void Init(engine::Node& host) override;

    // Starts the change to the scene of the build index and returns in the
    // same frame. Refused with an error (nothing changes) before Init or for
    // a build index that names no scene; ignored with a warning while another
    // change is running. True when the change started.
    bool ChangeScene(int buildIndex, Callback onLoaded = {});

    // Whether a change is running (from ChangeScene until the loading screen starts to fade).
    bool IsBusy() const;
    // Test seam: the loader tests read the progress shown, the cover's timer and the scene asked for.
    float DisplayedProgress() const { return displayedProgress_; }
    float CoverTimer() const { return coverTimer_; }
    int TargetBuildIndex() const { return targetBuildIndex_; }

private:
    engine::Routine ShowLoadingScreen(Callback onLoaded);
    engine::Routine LoadTarget(int buildIndex, Callback onLoaded);
    void ReportProgress();

    engine::NodeHandle host_;
    int targetBuildIndex_ = 0;
    float displayedProgress_ = 0.0f;
    engine::ComponentRef<LoadUI> loadingScreen_;
    float coverTimer_ = 0.0f;
    engine::RoutineHandle showRoutine_;
    engine::RoutineHandle loadRoutine_;
    bool busy_ = false;
};

}  // namespace quillfen
