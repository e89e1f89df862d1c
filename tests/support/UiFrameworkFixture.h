// A running UI manager for screen tests: a headless engine, a bundle folder
// packed from the game's own UI templates and sounds (data/Prefab/UI,
// the audio manager's template and the two common sounds) plus test screens
// the test writes, a loader and audio manager on it, and a UI manager started
// on a persistent host with an English localization. Sounds are captured.
// Only for the ui test binary.
//
// The prefab types a test registers (its areas', the framework's, its own) go
// again after it, so a later test sees only the types it registers itself; so
// does the ad service with what its screens asked of it (a video the local
// stand-in loaded would otherwise be ready for the next test's screens).
//
// Test screens: type "TestScreen" with properties "name" (its screen name),
// the screen base's fields, and an optional child "Frame".
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/Localization.h"
#include "engine/assets/AssetPacker.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "services/AdPlatform.h"
#include "support/AssetTestFolder.h"
#include "support/AudioCapture.h"
#include "support/HeadlessEngine.h"
#include "support/ScopedPrefabTypes.h"
#include "support/UiFrameworkDisplay.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {

// A screen whose name comes from its template; it logs its hooks.
class TestScreen : public UIBase {
public:
    std::string_view TypeName() const override { return name_; }
    void OnOpen() override { Log().push_back(name_ + ":open"); }
    void OnClose() override {
        Log().push_back(name_ + ":close");
        if (!closesOther_.empty() && Manager()) Manager()->Close(closesOther_);
    }
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static void Register() {
        if (engine::PrefabRegistry::IsRegistered("TestScreen")) return;
        engine::PrefabRegistry::Register("TestScreen", [](const engine::PrefabProperties& p) {
            auto s = std::make_shared<TestScreen>();
            s->ReadProperties(p);
            s->name_ = p.GetString("name", "TestScreen");
            s->closesOther_ = p.GetString("closesOnClose", "");
            return s;
        });
    }

private:
    std::string name_;
    std::string closesOther_;
};

class UiFrameworkFixture : public ::testing::Test {
protected:
    static std::filesystem::path SourceDir() {
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        return source ? std::filesystem::path(source) : std::filesystem::path(".");
    }

    // A test screen template; extra is more JSON properties (", \"UIType\": \"TypeModel\"").
    // It takes the place of a shipped template of the same name.
    void AddScreen(const std::string& name, const std::string& extra = "", bool frame = true) {
        testScreens_.insert(name + ".prefab.json");
        data_.Write("Prefab/UI/" + name + ".prefab.json",
                    "{\"format\": 1, \"root\": {\"name\": \"" + name +
                        "\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"TestScreen\", "
                        "\"properties\": {\"name\": \"" +
                        name + "\"" + extra + "}}]" +
                        (frame ? ", \"children\": [{\"name\": \"Frame\", \"components\": [{\"type\": "
                                 "\"RectTransform\"}, {\"type\": \"Image\"}]}]"
                               : "") +
                        "}}");
    }

    // Packs and starts everything; call after AddScreen.
    void Start(int width = 1920, int height = 1080) {
        namespace fs = std::filesystem;
        TestScreen::Register();
        TestScreen::Log().clear();
        const fs::path src = SourceDir() / "data";
        for (const auto& entry : fs::directory_iterator(src / "Prefab" / "UI")) {
            if (testScreens_.count(entry.path().filename().string()) != 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            data_.Write("Prefab/UI/" + entry.path().filename().string(), bytes.str());
        }
        for (const char* file :
             {"Prefab/System/AudioManager.prefab.json", "Audio/UI_CommonOpen.wav", "Audio/UI_CommonClose.wav"}) {
            std::ifstream in(src / file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            data_.Write(file, bytes.str());
        }
        // The build packs the system's fonts; the loader only needs the two bundles.
        data_.Write("Fonts/font_eu.ttf", "font");
        data_.Write("Fonts/font_cn.ttf", "font");
        engine::PackOptions options;
        options.dataFolder = data_.Str();
        options.outputFolder = out_.Str();
        ASSERT_TRUE(engine::AssetPacker::Pack(options));

        engine_ = std::make_unique<HeadlessEngine>();
        SetResolution(width, height);
        engine::TweenManager::Install();
        host_ = engine_->Scenes().PersistentScene().CreateRoot("GameBase");
        // The atlas cache loads through the game's own loader: point it at the
        // bundles the build packed.
        const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
        ASSERT_NE(binary, nullptr) << "QUILLFEN_BINARY_DIR is not set (ctest sets it)";
        AssetBundleManager::Instance().Reset((std::filesystem::path(binary) / "AssetBundles").string() + "/");
        AssetBundleManager::Instance().Init(*host_);
        loader_ = std::make_unique<AssetBundleManager>(out_.Str() + "/");
        loader_->Init(*host_);
        audio_ = std::make_unique<AudioManager>(*loader_);
        audio_->Init(*host_);
        ui_ = std::make_unique<UIManager>(*loader_, *audio_, localization_);
        ui_->Init(*host_);
    }

    void SetResolution(int width, int height) {
        engine_->SetScreenSize(width, height);
        SetUiDisplaySize(static_cast<float>(width), static_cast<float>(height));
    }

    // The window at that size, its screens laid out again and their canvases settled: the step a layout check
    // over every window size takes between sizes.
    void SettleAt(int width, int height) {
        SetResolution(width, height);
        engine_->AdvanceSeconds(0.5);
        engine::Canvas::UpdateCanvases();
    }

    // Every text reads "T(<key>)" unless the test puts its own in texts_, so a shown text names its key.
    void UseKeyTexts() {
        Localization::SetTextRows(
            {[] {},
             [this](std::string_view key, TextLanguage) -> const std::string* {
                 return &texts_.try_emplace(std::string(key), "T(" + std::string(key) + ")").first->second;
             }});
    }

    void TearDown() override {
        Localization::SetTextRows({});
        engine::TweenManager::Shared().KillAll();
        engine::TweenManager::Uninstall();
        AdPlatform::Use({});
        ui_.reset();
        audio_.reset();
        loader_.reset();
        engine_.reset();
    }

    std::vector<std::string> Effects() const { return capture_.Mixer().Heard("Audio"); }
    int Order(const std::string& name) const { return ui_->Get(name) ? ui_->Get(name)->SortingOrder() : -1; }
    bool Active(const std::string& name) const { return ui_->Get(name) && ui_->Get(name)->GetNode().ActiveSelf(); }

    // First, so it goes last: after the screens and the engine that made their parts.
    ScopedPrefabTypes prefabTypes_;
    std::set<std::string> testScreens_;
    AudioCapture capture_;
    Localization localization_{"English"};
    std::map<std::string, std::string> texts_;
    AssetTestFolder data_;
    AssetTestFolder out_;
    std::unique_ptr<HeadlessEngine> engine_;
    engine::Node* host_ = nullptr;
    std::unique_ptr<AssetBundleManager> loader_;
    std::unique_ptr<AudioManager> audio_;
    std::unique_ptr<UIManager> ui_;
};

}  // namespace quillfen::test
