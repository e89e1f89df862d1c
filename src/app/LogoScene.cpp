/*
 * Chains a frame timer to a scene load: logoAnim adds up frame time, then calls LogoScene, whose
 * routine waits and loads.
 */
#include "app/LogoScene.h"

#include <stdexcept>

#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace quillfen {

void LogoScene::OnAnimComplete() {
    engine::StartRoutine(*this, DelayedLoad());
}

engine::Routine LogoScene::DelayedLoad() {
    co_await engine::WaitForSeconds{changeSceneDelayAfterAnim};
    engine::Engine::Current().Scenes().LoadScene(kStartScene);
}

void logoAnim::Update(float deltaSeconds) {
    if (ended_) return;
    played_ += deltaSeconds;
    // With animSeconds 1.0 and frames of 0.4, the third frame (1.2) passes.
    if (played_ < animSeconds) return;
    // Set before the call, so a throw there is not repeated next frame.
    ended_ = true;
    OnAnimComplete();
}

void logoAnim::OnAnimComplete() {
    LogoScene* scene = logoScene.Get();
    // A logo without its scene is a mistake in the scene's set-up.
    if (!scene) throw std::logic_error("logoAnim has no LogoScene to hand its end to");
    scene->OnAnimComplete();
}

}  // namespace quillfen
