/*
 * Runs a scene change as two chained routines on the host node. ChangeScene checks the request and
 * starts ShowLoadingScreen, which opens the cover and starts LoadTarget, which paces the load and
 * lets the scene in. They share the target index, the progress, the cover timer and the screen
 * reference, so one change must end before the next begins.
 */
#include "app/SceneLoader.h"

#include <algorithm>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "ui/framework/LoadUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void SceneLoader::Init(engine::Node& host) {
    // The host must be owned by a shared_ptr, or shared_from_this throws.
    host_ = engine::NodeHandle(host.shared_from_this());
}

bool SceneLoader::IsBusy() const {
    // A host destroyed mid-change drops the routines with it; the loader is free again then.
    return busy_ && (showRoutine_.IsRunning() || loadRoutine_.IsRunning());
}

bool SceneLoader::ChangeScene(int buildIndex, Callback onLoaded) {
    engine::Node* host = host_.Get();
    if (!host) {
        engine::Log::Error(kChannel, "scene change to build index " + std::to_string(buildIndex) +
                                         " refused: the scene loader has no host (Init was not called)");
        return false;
    }
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    if (!scenes.HasScene(buildIndex)) {
        engine::Log::Error(kChannel, "scene change refused: no scene has build index " + std::to_string(buildIndex));
        return false;
    }
    if (IsBusy()) {
        engine::Log::Warning(kChannel, "scene change to build index " + std::to_string(buildIndex) +
                                           " ignored: the change to build index " + std::to_string(targetBuildIndex_) +
                                           " is still running");
        return false;
    }
    busy_ = true;
    coverTimer_ = 0.0f;
    if (!scenes.LoadScene(kLoadingScene)) {
        engine::Log::Warning(kChannel, "the scene \"Loading\" did not load; the change goes on from this scene");
    }
    // Written only once the checks have passed, so a refused request leaves the running change's
    // target alone; ShowLoadingScreen reads it after its wait.
    targetBuildIndex_ = buildIndex;
    showRoutine_ = engine::StartRoutine(*host, ShowLoadingScreen(std::move(onLoaded)));
    return true;
}

// The callback is taken by value, so the routine's own frame keeps it alive across the waits.
engine::Routine SceneLoader::ShowLoadingScreen(Callback onLoaded) {
    UIManager::CloseAllScreens();
    loadingScreen_ = UIManager::Open<LoadUI>();
    co_await engine::EndOfFrame{};
    // The host may have gone during the wait; then no load starts, and IsBusy reads false although
    // busy_ is still set.
    if (engine::Node* host = host_.Get()) {
        loadRoutine_ = engine::StartRoutine(*host, LoadTarget(targetBuildIndex_, std::move(onLoaded)));
    }
}

engine::Routine SceneLoader::LoadTarget(int buildIndex, Callback onLoaded) {
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Current().Scenes().LoadSceneAsync(buildIndex);
    displayedProgress_ = 0.0f;
    if (!load) {
        // The scene went from the build after ChangeScene checked it; nothing to wait for.
        busy_ = false;
        // This early end closes the cover without calling onLoaded.
        if (LoadUI* screen = loadingScreen_.Get()) screen->FadeClose();
        loadingScreen_ = {};
        co_return;
    }
    // Held before the first wait, so the target cannot take over while the percentage is still
    // moving.
    load->SetAllowActivation(false);
    // Following the load up to the held percentage, never faster than the frame time allows.
    do {
        const float sample = load->Progress() * 100.0f;
        // A step may overshoot the sample: 85 shown, 90 loaded and a 0.1 s frame give 95, which
        // ends this loop.
        if (displayedProgress_ < sample) displayedProgress_ += engine::Time::DeltaTime() * kPercentPerSecond;
        ReportProgress();
        co_await engine::NextFrame{};
    } while (displayedProgress_ < kHeldPercent);
    // The run-up to 100.
    do {
        // Clamped so that the loop ends on exactly 100: 95 plus 10 shows 100, not 105.
        displayedProgress_ = std::min(displayedProgress_ + engine::Time::DeltaTime() * kPercentPerSecond, 100.0f);
        ReportProgress();
        co_await engine::NextFrame{};
    } while (displayedProgress_ < 100.0f);
    // The cover darkens.
    do {
        // Counts from the zero set in ChangeScene; frames of 0.1 s take three passes to reach
        // 0.25.
        coverTimer_ += engine::Time::DeltaTime();
        ReportProgress();
        co_await engine::NextFrame{};
    } while (coverTimer_ < kCoverSeconds);

    load->SetAllowActivation(true);
    // Free before the callback, which may start the next change; that change's
    // own loading screen is not the one faded here.
    const engine::ComponentRef<LoadUI> screen = loadingScreen_;
    loadingScreen_ = {};
    busy_ = false;
    if (onLoaded) onLoaded();
    // Looked up again because the callback may have destroyed the screen.
    if (LoadUI* shown = screen.Get()) shown->FadeClose();
}

void SceneLoader::ReportProgress() {
    // Without a loading screen the timeline still runs, only unseen.
    if (LoadUI* screen = loadingScreen_.Get()) screen->UpdateProgress(displayedProgress_, coverTimer_);
}

}  // namespace quillfen
