// The game's own scenes in a real 960 x 540 window: the device's data folder in
// the test's temporary folder, and the start flow registered with the logo and
// the lobby's hand-over as short as the test asks. The fixture's own scene is
// moved out of the way of the game's scene indices.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppScenes.h"
#include "app/play/PlaythroughHost.h"
#include "core/Localization.h"
#include "engine/device/Device.h"
#include "support/AppStart.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {

class AppWindowFixture : public SdlWindowFixture {
protected:
    // SetUp with the game's scenes (the log viewer as the build has it unless told); false when no window opened or the
    // set-up failed. `layData` lays the data folder out before the game's start takes it, as it stands on a player's
    // machine before the game is started.
    bool StartApp(float logoSeconds, std::optional<bool> logViewer = std::nullopt,
                  const std::function<void(const std::filesystem::path&)>& layData = {}) {
        windowSceneIndex_ = 99;
        if (!OpenWindow(960, 540)) return false;
        engine::DeviceOverrides overrides;
        overrides.dataDirectory = temp_ / "data";
        overrides.systemLanguage = systemLanguage_;
        engine::Device::SetOverrides(overrides);
        if (layData) layData(*overrides.dataDirectory);
        app_ = std::make_unique<AppStart>();
        AppScenes::Options options;
        options.logoSeconds = logoSeconds;
        options.changeSceneDelayAfterAnim = logoSeconds;
        if (logViewer) options.root.logViewer = *logViewer;
        app_->Register(engine_->Scenes(), options);
        return !HasFatalFailure();
    }
    void TearDown() override {
        SdlWindowFixture::TearDown();
        app_.reset();
        engine::Device::ClearOverrides();
    }

    // Without white space: a wrapped text reads the same as its one-line original.
    static std::string Squeezed(const std::string& text) { return DrawnFrame::Squeezed(text); }
    static std::string Shown(std::string_view key) { return Squeezed(Localization::GetText(key)); }

    std::unique_ptr<AppStart> app_;
    // The device's language the game starts in (the test machine's when unset), as the localization reads it.
    std::optional<std::string> systemLanguage_;
};

}  // namespace quillfen::test
