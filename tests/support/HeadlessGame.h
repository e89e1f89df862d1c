// The game's own scenes on a headless engine, played from the start scene into
// the lobby as the game starts, with the battle catalog put back and the logs
// captured. Only for the app's test binaries.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "app/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "support/AppStart.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ScopedBattleCatalog.h"

namespace quillfen::test {

class HeadlessGameTest : public ::testing::Test {
protected:
    // Call under ASSERT_NO_FATAL_FAILURE; `registered` runs once the scenes are registered, before the start.
    void StartGame(AppScenes::Options options = {}, const std::function<void()>& registered = {}) {
        engine_ = std::make_unique<HeadlessEngine>();
        ASSERT_NO_FATAL_FAILURE(app_.Register(engine_->Scenes(), std::move(options)));
        if (registered) registered();
        ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
        engine_->AdvanceFrames(2);
        ASSERT_EQ(Active(), "Lobby");
    }
    void TearDown() override { engine_.reset(); }

    std::string Active() const {
        engine::Scene* scene = engine_->Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // Through the loading screen's timeline (a little over 1.25 s) and the swap.
    void AwaitChange() {
        engine_->AdvanceSeconds(1.5);
        ASSERT_FALSE(SceneLoader::Instance().IsBusy());
    }

    ScopedBattleCatalog catalog_;
    AppStart app_;  // after the engine goes
    std::unique_ptr<HeadlessEngine> engine_;
    LogCapture logs_;
};

}  // namespace quillfen::test
