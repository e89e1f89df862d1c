#include "app/GameLaunch.h"

#include <utility>

#include "app/MetaSystemHub.h"
#include "assets/AssetBundleManager.h"
#include "core/FrameClock.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/FrameTasks.h"
#include "engine/tween/TweenManager.h"

namespace quillfen {

void GameLaunch::Begin(engine::SceneManager& scenes, const std::string& bundlesFolder, AppScenes::Options options) {
    if (begun_) return;
    begun_ = true;
    FrameClock::Reset();
    frameClockTask_ = FrameClock::AttachToFrameLoop();
    engine::TweenManager::Install();
    engine::AnimationSystem::Install();
    AssetBundleManager::Instance().Reset(bundlesFolder);
    AppScenes::Register(scenes, std::move(options));
}

GameLaunch::~GameLaunch() {
    if (!begun_) return;
    MetaSystemHub::Instance().Release();
    engine::TweenManager::Shared().KillAll();
    engine::TweenManager::Uninstall();
    engine::AnimationSystem::Uninstall();
    engine::FrameTasks::Remove(frameClockTask_);
    FrameClock::Reset();
}

}  // namespace quillfen
