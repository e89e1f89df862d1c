// What a window test of the game's screens sets up before it loads a template:
// tweens, the game's asset loader over the built bundles on a persistent
// "GameBase" host, and a text table that answers from the test's own texts
// (each missing key with itself, or with a fallback), and the fixture of the
// tests that open screens through a UI manager of their own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/FolderTextSource.h"
#include "core/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "config/TextCfg.h"
#include "support/ConfigFixture.h"
#include "support/LayoutCheck.h"
#include "support/ScopedLobby.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/GrayMaterial.h"

namespace quillfen::test {

inline engine::Node* StartScreenAssets(engine::SceneManager& scenes) {
    engine::TweenManager::Install();
    engine::Node* host = scenes.PersistentScene().CreateRoot("GameBase");
    AssetBundleManager::Instance().Reset(BuiltBundleFolder() + "/");
    AssetBundleManager::Instance().Init(*host);
    return host;
}

inline void UseTestTexts(std::map<std::string, std::string>& texts, std::string fallback = {}) {
    Localization::SetTextRows(
        {[] {},
         [&texts, fallback](std::string_view key, TextLanguage) -> const std::string* {
             return &texts.try_emplace(std::string(key), fallback.empty() ? std::string(key) : fallback).first->second;
         }});
}

// The test's own texts first, then the game's English ones from the shipped text table, then the key itself:
// screens lay out with the words a player reads.
inline void UseGameTexts(std::map<std::string, std::string>& texts) {
    Localization::SetTextRows({[] {},
                               [&texts](std::string_view key, TextLanguage) -> const std::string* {
                                   if (auto it = texts.find(std::string(key)); it != texts.end()) return &it->second;
                                   if (const TextCfg* row = ConfigTables::Get<TextCfg>(key)) return &row->en;
                                   return &texts.try_emplace(std::string(key), std::string(key)).first->second;
                               }});
}

// Every layout fault of what a window of width x height shows now, as the screen layout test finds them, and every
// text of `panel` drawn too small to read. The readable size scales with the window as the canvas does: with its
// height, or with its width where the window is narrower than 16:9.
// A pop-up (a panel opened beside what was tapped, closed by a tap elsewhere) may lie over the buttons of the screen
// beneath it: what it covers of them is left out, its own layout is not.
inline std::vector<std::string> WindowLayoutFaults(const std::string& where, const engine::Node& panel, int width,
                                                   int height, const engine::Node* popUp = nullptr) {
    std::vector<std::string> faults;
    const std::string popUpPath = popUp ? popUp->Path() + "/" : std::string();
    for (std::string& fault : LayoutCheck::Faults(where, static_cast<float>(width), static_cast<float>(height))) {
        const std::size_t on = std::min(fault.find(" covers button "), fault.find(" lies on button "));
        if (popUp && on != std::string::npos && fault.find(popUpPath) < on &&
            fault.find(popUpPath, on) == std::string::npos) {
            continue;
        }
        faults.push_back(std::move(fault));
    }
    const float asWide = std::min(static_cast<float>(height), static_cast<float>(width) * 9.0f / 16.0f);
    for (std::string& fault : LayoutCheck::SmallTexts(where, panel, asWide)) faults.push_back(std::move(fault));
    return faults;
}

// A node's rectangle on the screen in window pixels (y up); empty for a node without one.
inline engine::Rect ScreenRectOf(const engine::Node& node) {
    const engine::RectTransform* rect = engine::RectTransform::Of(&node);
    if (!rect) return {};
    const auto c = rect->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}
// The rectangle `by` pixels in from each side.
inline engine::Rect Inset(const engine::Rect& r, float by) {
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// A copy of a shipped template put under the node (a test's canvas); null, with a failure, when the
// template is missing.
inline engine::Node* PlaceShipped(engine::Node& parent, const std::string& path) {
    engine::Node::Ptr node = AssetBundleManager::InstantiateAsset(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? parent.AddChild(std::move(node)) : nullptr;
}

// What StartScreenAssets and a test text table set up goes again.
inline void StopScreenAssets() {
    Localization::SetTextRows({});
    engine::TweenManager::Shared().KillAll();
    engine::TweenManager::Uninstall();
}

// A window of the asked size with the screens' assets and a UI manager (with its
// own audio) on the persistent host; the test picks the texts and registers its
// area's template types.
class ScreenWindowFixture : public SdlWindowFixture {
protected:
    void StartScreens() {
        host_ = StartScreenAssets(engine_->Scenes());
        audio_ = std::make_unique<AudioManager>(AssetBundleManager::Instance());
        audio_->Init(*host_);
        ui_ = std::make_unique<UIManager>(AssetBundleManager::Instance(), *audio_, localization_);
        ui_->Init(*host_);
    }
    void TearDown() override {
        if (ui_) ui_->CloseAll();
        ui_.reset();
        audio_.reset();
        StopScreenAssets();
        SdlWindowFixture::TearDown();
    }

    // A region given in reference units (1920 x 1080, from the lower left) around a point relative to
    // an anchor of the screen, in window pixels.
    engine::Rect Region(float anchorX, float anchorY, float x, float y, float w, float h) const {
        const float scale = ScaleOf();
        const float cx = anchorX * static_cast<float>(width_) + x * scale;
        const float cy = anchorY * static_cast<float>(height_) + y * scale;
        return {cx - w * scale / 2, cy - h * scale / 2, w * scale, h * scale};
    }
    float ScaleOf() const {
        engine::Canvas* canvas = ui_ ? ui_->RootCanvas() : nullptr;
        return canvas ? canvas->GetNode().LossyScale().x : 1.0f;
    }
    // How many pixels of the region differ from the black background.
    int Drawn(const engine::Rect& r) const { return frame_.CountDifferent(r, engine::Rgba8{0, 0, 0, 255}, 24); }

    engine::Node* host_ = nullptr;
    Localization localization_{"English"};
    std::map<std::string, std::string> texts_;
    std::unique_ptr<AudioManager> audio_;
    std::unique_ptr<UIManager> ui_;
    engine::RgbaImage frame_;
};

// A window of the lobby's screens: the screens' assets, every text reading its
// key (a test may put its own in texts_), the shipped tables, a lobby of real
// systems and a UI manager on the game's audio manager.
class LobbyScreenWindowFixture : public SdlWindowFixture {
protected:
    // After OpenWindow and the area's template types.
    void StartLobbyScreens() {
        host_ = StartScreenAssets(engine_->Scenes());
        AudioManager::Instance().Init(*host_);
        UseGameTexts(texts_);
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QUILLFEN_SOURCE_DIR is not set (ctest sets it)";
        tables_.emplace(std::make_shared<FolderTextSource>(std::filesystem::path(source) / "data"));
        lobby_ = std::make_unique<ScopedLobby>();
    }
    // After StartLobbyScreens and whatever the test puts behind the screens.
    void StartUi() {
        ui_ = std::make_unique<UIManager>(AssetBundleManager::Instance(), AudioManager::Instance(), localization_);
        ui_->Init(*host_);
    }
    // The screens go first; a test that put more behind them takes it down after this.
    void StopLobbyScreens() {
        if (ui_) ui_->CloseAll();
        ui_.reset();
        lobby_.reset();
        tables_.reset();
        GrayMaterial::ResetCache();
        StopScreenAssets();
    }
    void TearDown() override {
        StopLobbyScreens();
        SdlWindowFixture::TearDown();
    }

    static engine::Rect ScreenRect(const engine::Node& node) { return ScreenRectOf(node); }
    // Pixels of the node's rectangle that differ from the colour beneath it.
    int DrawnOver(const engine::Node& node, engine::Rgba8 beneath) const {
        return frame_.CountDifferent(ScreenRect(node), beneath, 24);
    }
    bool Inside(const engine::Node& node) const {
        const engine::Rect r = ScreenRect(node);
        return r.x >= -1 && r.y >= -1 && r.x + r.width <= width_ + 1 && r.y + r.height <= height_ + 1;
    }
    // Frames for the screens' tweens, then the frame read back (and saved where the build asks). What the
    // window shows then is checked as the screen layout test checks it, at the real fonts: nothing cut, on
    // anything else or outside, and no text drawn too small to read.
    void Settle(const std::string& shot, int frames = 20, const engine::Node* popUp = nullptr) {
        for (int i = 0; i < frames; ++i) RunFrame();
        frame_ = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR"))
            frame_.SavePng(std::string(dir) + "/" + shot + "-" + std::to_string(width_) + ".png");
        if (!ui_) return;
        const std::vector<std::string> faults = WindowLayoutFaults(
            shot + " " + std::to_string(width_) + "x" + std::to_string(height_), *ui_->CanvasRoot(), width_, height_,
            popUp);
        EXPECT_TRUE(faults.empty()) << LayoutCheck::Listed(faults);
    }

    engine::Node* host_ = nullptr;
    std::map<std::string, std::string> texts_;
    Localization localization_{"English"};
    std::optional<ScopedConfigSource> tables_;
    std::unique_ptr<ScopedLobby> lobby_;
    std::unique_ptr<UIManager> ui_;
    engine::RgbaImage frame_;
};

}  // namespace quillfen::test
