// The game's entry point. With a display it opens the game's window (the
// SDL2 backend) and runs frames on the real clock until the window is
// closed; with --headless, or when no display can be opened, it runs the
// engine without a window on a manual clock of 60 frames a second, so a
// scripted run behaves the same however fast the machine is.
//
// The game's screens, the battle and the start-up flow do not exist yet, so
// the window shows a title card built from the shipped bundles: the game's
// fonts and a row of placeholder role sprites that play a sound when clicked.
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleStorage.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/time/ManualClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace quillfen::engine;

struct Options {
    bool headless = false;
    long frames = -1;  // -1: until the window closes (60 headless)
    std::string screenshot;
};

bool ParseCount(const char* text, long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text, &end, 10);
    return end != nullptr && end != text && *end == '\0' && errno != ERANGE && out >= 0;
}

bool ParseArgs(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            if (!ParseCount(argv[++i], out.frames)) {
                std::cerr << "quillfen: --frames takes a number of frames, 0 or more\n";
                return false;
            }
        } else if (arg == "--screenshot" && i + 1 < argc) {
            out.screenshot = argv[++i];
        } else if (arg == "--help") {
            std::cout << "usage: quillfen [--headless] [--frames N] [--screenshot FILE.png]\n"
                         "  --headless    run without a window\n"
                         "  --frames N    stop after N frames (headless default 60; the window runs until closed)\n"
                         "  --screenshot  save the last frame of the window as a PNG\n";
            std::exit(0);
        } else {
            std::cerr << "quillfen: unknown argument '" << arg << "' (try --help)\n";
            return false;
        }
    }
    return true;
}

// The bundle folder the build writes next to the executable.
std::string BundleFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "AssetBundles";
        if (std::filesystem::is_directory(beside, ec)) return beside.string();
    }
    return "AssetBundles";
}

int RunHeadless(long frames) {
    if (frames < 0) frames = 60;
    auto clock = std::make_unique<ManualClock>();
    ManualClock& manual = *clock;
    EngineOptions engineOptions;
    engineOptions.clock = std::move(clock);
    Engine engine(std::move(engineOptions));
    engine.Scenes().Register("Start", 0, [](Scene& scene) { scene.CreateRoot("GameBase"); });
    if (!engine.Scenes().LoadScene("Start")) return 1;
    for (long frame = 0; frame < frames; ++frame) {
        manual.Advance(1.0 / 60.0);
        engine.RunFrame();
    }
    Log::Info("app", "ran " + std::to_string(frames) + " frames headless");
    return 0;
}

RectTransform* Place(Node* node, Vector2 anchor, Vector2 size, Vector2 position) {
    auto* rt = node->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* AddText(Node* parent, const std::string& name, const std::string& font, int size, const std::string& text,
              float y, float height, Color color) {
    Node* n = parent->CreateChild(name);
    Place(n, {0.5f, 1.0f}, {1600, height}, {0, y});
    auto* t = n->AddComponent<Text>();
    t->SetFont(font);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetText(text);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    return t;
}

// The title card: what exists of the game, honestly, drawn from the shipped bundles.
void BuildTitleCard(Scene& scene, const std::string& bundles) {
    scene.CreateRoot("EventSystem")->AddComponent<EventSystem>();
    Node* audio = scene.CreateRoot("Audio");
    auto* effects = audio->AddComponent<AudioSource>();

    Node* canvas = scene.CreateRoot("TitleCanvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<GraphicRaycaster>();

    Node* background = canvas->CreateChild("Background");
    auto* bgRect = background->AddComponent<RectTransform>();
    bgRect->SetAnchors({0, 0}, {1, 1});
    bgRect->SetSizeDelta({0, 0});
    bgRect->SetAnchoredPosition({0, 0});
    auto* bg = background->AddComponent<Image>();
    bg->SetColor(Color(0.11f, 0.13f, 0.17f, 1.0f));
    bg->SetRaycastTarget(false);

    const std::string eu(BundleFonts::kLatin);
    const std::string cn(BundleFonts::kChinese);
    AddText(canvas, "Title", eu, 120, "Quillfen", -170, 160, Color(0.96f, 0.86f, 0.55f, 1.0f));
    AddText(canvas, "About", eu, 34,
            "A single-player auto-battler with rogue-like runs.\n"
            "The battle, the runs and the screens are still being built; this window shows the engine\n"
            "drawing the game's fonts and its placeholder art.",
            -360, 150, Color(0.85f, 0.87f, 0.90f, 1.0f));
    AddText(canvas, "Chinese", cn, 34, "游戏仍在开发中", -480, 60, Color(0.70f, 0.74f, 0.80f, 1.0f));
    AddText(canvas, "Others", eu, 34,
            "The game is still being made · Игра ещё в разработке · Trò chơi vẫn đang được phát triển", -545, 60,
            Color(0.70f, 0.74f, 0.80f, 1.0f));
    AddText(canvas, "Hint", eu, 28, "Click a <color=#f5db8c>role</color> to hear a sound. Close the window to quit.",
            -960, 50, Color(0.60f, 0.64f, 0.70f, 1.0f));

    // The first placeholder role sprites of the shipped "Role" atlas, in a row.
    const BundleStorage storage(bundles);
    const auto bundle = storage.Open(BundleNaming::BundleNameOfPath("Atlases/Role"));
    const std::optional<SpriteAtlas> atlas = bundle ? SpriteAtlas::FromBundle(*bundle, "Role") : std::nullopt;
    const std::shared_ptr<const AudioClip> click = AudioSystem::LoadClip("Audio/UI_CommonOpen");
    if (!atlas) return;
    constexpr int kShown = 8;
    constexpr float kSide = 140.0f;
    constexpr float kGap = 36.0f;
    const int shown = std::min<int>(kShown, static_cast<int>(atlas->Sprites().size()));
    const float rowWidth = static_cast<float>(shown) * kSide + static_cast<float>(shown - 1) * kGap;
    for (int i = 0; i < shown; ++i) {
        const SpriteRect& sprite = atlas->Sprites()[static_cast<std::size_t>(i)];
        Node* n = canvas->CreateChild(sprite.name);
        Place(n, {0.5f, 0.5f}, {kSide, kSide},
              {-rowWidth * 0.5f + kSide * 0.5f + static_cast<float>(i) * (kSide + kGap), -170});
        n->AddComponent<Image>()->SetSprite({"Role", sprite.name});
        auto* button = n->AddComponent<Button>();
        ComponentRef<AudioSource> source(effects);
        button->OnClick().AddListener([source, click] {
            if (AudioSource* s = source.Get()) s->PlayOneShot(click);
        });
    }
}

int RunWindow(std::unique_ptr<SdlBackend> backend, const Options& options, const std::string& bundles) {
    SdlBackend& window = *backend;
    EngineOptions engineOptions;
    engineOptions.backend = std::move(backend);
    Engine engine(std::move(engineOptions));
    Input::InstallFrameTask();
    AudioSystem::Install();
    TweenManager::Install();
    AnimationSystem::Install();
    AudioSystem::SetClipLoader([bundles](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        if (!BundleNaming::IsSafeResourcePath(path)) return std::nullopt;
        const BundleStorage storage(bundles);
        const auto bundle = storage.Open(BundleNaming::BundleNameOfPath(path));
        if (!bundle) return std::nullopt;
        return bundle->ReadBytes(BundleNaming::AssetNameOfPath(path));
    });
    BundleFonts::Register(bundles, Device::DataDirectory() / "fonts");
    engine.Scenes().Register("Start", 0, [bundles](Scene& scene) { BuildTitleCard(scene, bundles); });
    if (!engine.Scenes().LoadScene("Start")) return 1;

    constexpr Uint64 kFrameMs = 16;  // about 60 frames a second when the display does not pace us
    long frame = 0;
    while (!window.QuitRequested() && (options.frames < 0 || frame < options.frames)) {
        const Uint64 start = SDL_GetTicks64();
        const bool last = options.frames >= 0 && frame + 1 == options.frames;
        if (last && !options.screenshot.empty()) window.CaptureNextFrame();
        engine.RunFrame();
        ++frame;
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
    }
    if (!options.screenshot.empty()) {
        std::optional<RgbaImage> shot = window.TakeCapture();
        std::string error;
        if (!shot) {
            std::cerr << "quillfen: no screenshot taken (give --frames N with --screenshot)\n";
        } else if (!shot->SavePng(options.screenshot, &error)) {
            std::cerr << "quillfen: screenshot not saved: " << error << "\n";
            return 1;
        }
    }
    AudioSystem::SetClipLoader({});
    Log::Info("app", "window closed after " + std::to_string(frame) + " frames");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) return 2;
    if (options.headless) return RunHeadless(options.frames);

    const std::string bundles = BundleFolder();
    SdlBackendOptions windowOptions;
    windowOptions.bundleRoot = bundles;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(windowOptions, &error);
    if (!backend) {
        std::cerr << "quillfen: no window (" << error << "); running headless instead. "
                  << "Pass --headless to skip the window on purpose.\n";
        return RunHeadless(options.frames);
    }
    return RunWindow(std::move(backend), options, bundles);
}
