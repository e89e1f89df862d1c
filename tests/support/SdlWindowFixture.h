// A running engine with the SDL window backend for tests: a small window
// (640 x 360 unless the test asks for another size; the CPU renderer, no
// audio, no desktop fitting), a manual clock, settings in a temporary folder,
// the game's fonts registered from the built bundles, and a scene loaded
// through the scene manager (so the main camera is found). Skips the test
// when no display opens. Only for the test binaries that link the window
// backend (they run inside a private X server).
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleStorage.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/backend_sdl/RgbaImage.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/FrameTasks.h"
#include "engine/input/Input.h"
#include "engine/render/WorldPasses.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"
#include "support/ScopedEnv.h"

namespace quillfen::test {

inline std::string BuiltBundleFolder() {
    const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
    return binary ? std::string(binary) + "/AssetBundles" : std::string("AssetBundles");
}

// A node whose rectangle covers `screen` (pixels, y up) on an unscaled full-screen parent.
inline engine::Node* AddRect(engine::Node* parent, const std::string& name, engine::Rect screen) {
    engine::Node* n = parent->CreateChild(name);
    auto* rt = n->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({screen.width, screen.height});
    rt->SetAnchoredPosition(screen.Center());
    return n;
}

// A plain or sprite image covering `screen`.
inline engine::Image* AddImage(engine::Node* parent, const std::string& name, engine::Rect screen, engine::Color color,
                               engine::SpriteRef sprite = {}) {
    auto* image = AddRect(parent, name, screen)->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    return image;
}

// The pixels of a sprite (rows from its top) of a PNG atlas file and its rectangles, or an empty image.
inline engine::RgbaImage SpriteImageOf(const std::string& pngBytes, const engine::SpriteRect& rect) {
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(pngBytes.data(), static_cast<int>(pngBytes.size())), 1);
    if (!decoded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return {};
    std::vector<std::uint8_t> pixels;
    if (rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= rgba->w && rect.y + rect.height <= rgba->h) {
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + rect.x * 4;
            pixels.insert(pixels.end(), row, row + rect.width * 4);
        }
    }
    SDL_FreeSurface(rgba);
    return pixels.empty() ? engine::RgbaImage{} : engine::RgbaImage(rect.width, rect.height, std::move(pixels));
}

// The pixels of a sprite of a shipped (built) atlas.
inline engine::RgbaImage AtlasSpriteImage(const std::string& atlasName, const std::string& spriteName) {
    const engine::BundleStorage storage(BuiltBundleFolder());
    const auto bundle = storage.Open(engine::BundleNaming::BundleNameOfPath("Atlases/" + atlasName));
    if (!bundle) return {};
    const auto atlas = engine::SpriteAtlas::FromBundle(*bundle, atlasName);
    if (!atlas || !atlas->Texture()) return {};
    const engine::SpriteRect* rect = atlas->Find(spriteName);
    if (!rect) return {};
    const auto bytes = atlas->Texture()->Bytes();
    return SpriteImageOf(std::string(bytes.begin(), bytes.end()), *rect);
}

// The colour of a texel of a shipped atlas sprite, at (fx, fy) of the sprite from its top-left corner.
inline engine::Rgba8 AtlasTexel(const std::string& atlasName, const std::string& spriteName, float fx, float fy) {
    const engine::RgbaImage sprite = AtlasSpriteImage(atlasName, spriteName);
    if (sprite.Width() == 0 || sprite.Height() == 0) return {};
    return sprite.At(static_cast<int>(fx * static_cast<float>(sprite.Width())),
                     static_cast<int>(fy * static_cast<float>(sprite.Height())));
}

// How many pixels of two frames differ, and where the first one is; empty when none does.
inline std::string PixelDifferences(const engine::RgbaImage& a, const engine::RgbaImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "the sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const engine::Rgba8 p = a.At(x, y);
            const engine::Rgba8 q = b.At(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) continue;
            if (count++ == 0) first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + " from the top)";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

class SdlWindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    // The window's size; a test may set other values before SetUp.
    int width_ = kWidth;
    int height_ = kHeight;
    // The build index of the fixture's own first scene; a test that registers
    // the game's scenes moves it out of their way.
    int windowSceneIndex_ = 0;
    // SDL's own CPU renderer (the same pixels on every machine) unless a test asks for the game's.
    bool softwareRenderer_ = true;

    void SetUp() override {
        std::random_device rd;
        temp_ =
            std::filesystem::temp_directory_path() / ("quillfen-sdl-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(temp_);
        engine::FrameTasks::Clear();
        engine::Input::Reset();
        engine::SdlBackendOptions options;
        options.width = width_;
        options.height = height_;
        options.fitToDesktop = false;
        options.softwareRenderer = softwareRenderer_;
        options.vsync = false;
        options.openAudio = false;
        options.bundleRoot = BuiltBundleFolder();
        options.clearColor = engine::Color::Black();
        std::string error;
        std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Create(options, &error);
        if (!backend) GTEST_SKIP() << "no display for the window tests: " << error;
        window_ = backend.get();
        auto clock = std::make_unique<engine::ManualClock>();
        clock_ = clock.get();
        engine::EngineOptions engineOptions;
        engineOptions.clock = std::move(clock);
        engineOptions.backend = std::move(backend);
        engineOptions.settingsPath = temp_ / "settings.json";
        engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
        engine::Input::InstallFrameTask();
        fonts_ = engine::BundleFonts::Register(options.bundleRoot);
        engine_->Scenes().Register("WindowTest", windowSceneIndex_, [](engine::Scene&) {});
        ASSERT_TRUE(engine_->Scenes().LoadScene("WindowTest"));
        scene_ = engine_->Scenes().ActiveScene();
    }

    void TearDown() override {
        engine::WorldPasses::Clear();
        engine_.reset();
        engine::FrameTasks::Clear();
        engine::Input::Reset();
        engine::FontRegistry::Clear();
        engine::TextMeasurer::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(temp_, ec);
    }

    // SetUp for a window of that size, from a test's own SetUp: false when no
    // window opened (the test is skipped) or the set-up failed.
    bool OpenWindow(int width, int height) {
        width_ = width;
        height_ = height;
        SdlWindowFixture::SetUp();
        return !IsSkipped() && !HasFatalFailure();
    }

    // The window's renderer by SDL's name for it ("software", "opengl").
    std::string RendererName() const {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(window_->Renderer(), &info) == 0 && info.name ? info.name : "";
    }
    // A root node with a canvas, laid out, for a test's UI to stand on.
    engine::Node* CreateCanvasRoot() {
        engine::Node* root = scene_->CreateRoot("Canvas");
        root->AddComponent<engine::Canvas>();
        engine::Canvas::UpdateCanvases();
        return root;
    }

    // Runs one frame and hands back its pixels.
    engine::RgbaImage RenderFrame(double seconds = 1.0 / 60.0) {
        window_->CaptureNextFrame();
        clock_->Advance(seconds);
        engine_->RunFrame();
        auto capture = window_->TakeCapture();
        EXPECT_TRUE(capture.has_value());
        return capture ? std::move(*capture) : engine::RgbaImage{};
    }
    void RunFrame(double seconds = 1.0 / 60.0) {
        clock_->Advance(seconds);
        engine_->RunFrame();
    }

    std::filesystem::path temp_;
    engine::SdlBackend* window_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    engine::Scene* scene_ = nullptr;
    int fonts_ = 0;
};

// A window on SDL's CPU renderer (the parameter true) or on the game's OpenGL renderer under the offscreen
// driver (false), whose EGL pixel buffer keeps what was drawn; with a canvas root to build on.
class SdlEitherRendererFixture : public SdlWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        softwareRenderer_ = GetParam();
        if (!softwareRenderer_) driver_.emplace("SDL_VIDEODRIVER", "offscreen");
        SdlWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        renderer_ = RendererName();
        canvas_ = CreateCanvasRoot();
    }

    std::optional<ScopedEnv> driver_;
    std::string renderer_;
    engine::Node* canvas_ = nullptr;
};

}  // namespace quillfen::test
