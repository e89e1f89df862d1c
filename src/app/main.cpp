// The game's entry point. With a display it opens the game's window (the
// SDL2 backend) and runs frames on the real clock until the window is
// closed; with --headless, or when no display can be opened, it runs the
// engine without a window on a manual clock of 60 frames a second, so a
// scripted run behaves the same however fast the machine is.
//
// Both run the game's own start: the logo, the start scene with the game's
// root, then the lobby with the home screen; or, with --scene Simulator, the
// developer's simulator scene, which plays fights with fixed rosters. The shipped tables, fonts,
// sprites and sounds come from the bundle folder the build writes next to the
// executable. The game's screens run on the device main builds: the window's
// keyboard and the system's browser, or headless no key held and a web page
// only logged.
#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/AppScenes.h"
#include "app/BundleFolder.h"
#include "app/GameModeFlow.h"
#include "app/GameLaunch.h"
#include "core/BuildFlags.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/FrameTasks.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/time/ManualClock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace quillfen::engine;

struct Options {
    bool headless = false;
    bool untilStartScreen = false;
    long frames = -1;  // -1: until the window closes (60 headless)
    std::string screenshot;
    std::string scene = "Logo";  // the scene the run begins with
    std::optional<std::int32_t> seed;
    bool debugLog = quillfen::kDevelopmentBuild;  // debug lines on standard error: development builds, or asked for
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
        } else if (arg == "--frames") {
            if (i + 1 >= argc || !ParseCount(argv[++i], out.frames)) {
                std::cerr << "quillfen: --frames takes a number of frames, 0 or more\n";
                return false;
            }
        } else if (arg == "--until-start-screen") {
            // For timing the start: there is nothing to wait for in a window.
            out.untilStartScreen = true;
            out.headless = true;
        } else if (arg == "--screenshot") {
            if (i + 1 >= argc) {
                std::cerr << "quillfen: --screenshot takes the PNG file to write\n";
                return false;
            }
            out.screenshot = argv[++i];
        } else if (arg == "--scene") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]) != "Simulator") {
                std::cerr << "quillfen: --scene takes the developer scene to open: Simulator\n";
                return false;
            }
            out.scene = argv[++i];
        } else if (arg == "--seed") {
            long seed = 0;
            char* end = nullptr;
            errno = 0;
            if (i + 1 < argc) seed = std::strtol(argv[i + 1], &end, 10);
            if (i + 1 >= argc || end == argv[i + 1] || *end != '\0' || errno == ERANGE || seed < INT32_MIN ||
                seed > INT32_MAX) {
                std::cerr << "quillfen: --seed takes a 32-bit integer\n";
                return false;
            }
            ++i;
            out.seed = static_cast<std::int32_t>(seed);
        } else if (arg == "--debug-log") {
            out.debugLog = true;
        } else if (arg == "--help") {
            std::cout << "usage: quillfen [--headless] [--frames N] [--until-start-screen] [--screenshot FILE.png]\n"
                         "                [--scene Simulator [--seed N]] [--debug-log]\n"
                         "  --headless    run without a window\n"
                         "  --frames N    stop after N frames (headless default 60; the window runs until closed)\n"
                         "  --until-start-screen  run headless and stop after the first frame that shows the\n"
                         "                start screen, printing \"start screen shown after N frames\" (exit 1\n"
                         "                when it is not shown within the frames; default 600)\n"
                         "  --screenshot  save the last frame of the window as a PNG\n"
                         "  --scene       open the simulator scene instead of the game's start (a developer's tool)\n"
                         "  --seed N      the simulator's seed in place of its template's\n"
                         "  --debug-log   show the debug log's lines too (development builds always do)\n";
            std::exit(0);
        } else {
            std::cerr << "quillfen: unknown argument '" << arg << "' (try --help)\n";
            return false;
        }
    }
    return true;
}

// The game's start (GameLaunch) loads the shipped tables before any scene; when they do not load, the
// player is told why and the game does not start.
void ReportTablesNotLoaded(const std::string& message) {
    std::cerr << "quillfen: the game's tables did not load: " << message << "\n";
    // How to make the bundles is for a developer's build tree only, never in a player's message.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::exists(exe.parent_path() / "CMakeCache.txt", ec))
        std::cerr << "quillfen: build the bundles with: cmake --build --preset release --target quillfen_data\n";
}

// The game's scenes over the shipped bundles, starting with the logo; a run's
// battle plays on the game's battle scene (BattleScene).
bool StartGame(Engine& engine, quillfen::GameLaunch& start, const std::string& bundles, const Options& options,
               quillfen::DevicePlatform device) {
    quillfen::AppScenes::Options scenes;
    scenes.root.platform = std::move(device);
    scenes.simulator.seed = options.seed;
    std::string message;
    if (!start.Begin(engine.Scenes(), bundles + "/", std::move(scenes), message)) {
        ReportTablesNotLoaded(message);
        return false;
    }
    return engine.Scenes().LoadScene(options.scene);
}

// The start screen is open once the start scene's root has woken and opened it.
bool StartScreenShown(Engine& engine) {
    const Scene* scene = engine.Scenes().ActiveScene();
    if (scene == nullptr || scene->Name() == "Logo") return false;
    return quillfen::UIManager::Current().IsOpen(quillfen::GameModeFlow::kStartScreen);
}

int RunHeadless(const Options& options, const std::string& bundles) {
    const bool untilStartScreen = options.untilStartScreen;
    long frames = options.frames;
    if (frames < 0) frames = untilStartScreen ? 600 : 60;
    auto clock = std::make_unique<ManualClock>();
    ManualClock& manual = *clock;
    EngineOptions engineOptions;
    engineOptions.clock = std::move(clock);
    int status = 0;
    // Set when the game ends itself (it cannot go on): said once the engine is down, and the exit is 1.
    std::string quitReason;
    // What the start leaves process-wide goes after the engine, before the statics do.
    quillfen::GameLaunch start;
    {
        Engine engine(std::move(engineOptions));
        // Headless, no key is ever held and a web page is only logged; the game's own end stops the frames.
        auto quit = [&quitReason](const std::string& reason) { quitReason = reason; };
        if (!StartGame(engine, start, bundles, options, quillfen::DevicePlatform({}, {}, quit))) return 1;
        long shownAfter = -1;
        for (long frame = 0; frame < frames && quitReason.empty(); ++frame) {
            manual.Advance(1.0 / 60.0);
            engine.RunFrame();
            if (untilStartScreen && StartScreenShown(engine)) {
                shownAfter = frame + 1;
                break;
            }
        }
        if (untilStartScreen) {
            // Said before the teardown, so that whoever times the start reads the moment the frame ended.
            if (shownAfter < 0) {
                std::cout << "start screen not shown within " << frames << " frames" << std::endl;
                status = 1;
            } else {
                std::cout << "start screen shown after " << shownAfter << " frames" << std::endl;
            }
        }
    }
    if (!quitReason.empty()) {
        std::cerr << "quillfen: " << quitReason << "\n";
        return 1;
    }
    if (!untilStartScreen) Log::Info("app", "ran " + std::to_string(frames) + " frames headless");
    return status;
}

// The window's device: the keyboard as SDL sees it, and the system's browser. The development
// builds' replays (the card-pack deal, the explore result) run while W is held, the developers'
// model test reflects on each press of M; the shop's document links open in the browser. The game's own end
// (it cannot go on) closes the window and keeps the reason.
quillfen::DevicePlatform WindowDevice(SdlBackend& window, std::string& quitReason) {
    auto keyHeld = [](quillfen::DeviceKey key) {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        switch (key) {
            case quillfen::DeviceKey::W:
                return keys[SDL_SCANCODE_W] != 0;
            case quillfen::DeviceKey::M:
                return keys[SDL_SCANCODE_M] != 0;
        }
        return false;
    };
    // Only a checked web address reaches here (DevicePlatform::OpenUrl); SDL hands it to the system's
    // opener as one argument, never through a shell.
    auto openUrl = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0)
            Log::Warning("app", "the browser did not open " + address + ": " + SDL_GetError());
    };
    auto quit = [&window, &quitReason](const std::string& reason) {
        quitReason = reason;
        window.RequestQuit();
    };
    return quillfen::DevicePlatform(keyHeld, openUrl, quit);
}

int RunWindow(std::unique_ptr<SdlBackend> backend, const Options& options, const std::string& bundles) {
    SdlBackend& window = *backend;
    EngineOptions engineOptions;
    engineOptions.backend = std::move(backend);
    std::string quitReason;
    // What the start leaves process-wide goes after the engine, before the statics do.
    quillfen::GameLaunch start;
    auto engineHolder = std::make_unique<Engine>(std::move(engineOptions));
    Engine& engine = *engineHolder;
    Input::InstallFrameTask();
    AudioSystem::Install();
    // From the bundles' bytes: text is drawn whatever the state of the data folder.
    BundleFonts::Register(bundles);
    if (!StartGame(engine, start, bundles, options, WindowDevice(window, quitReason))) return 1;

    // The window paces the frames (at most the display's rate, or 60 a second).
    long frame = 0;
    while (!window.QuitRequested() && (options.frames < 0 || frame < options.frames)) {
        const bool last = options.frames >= 0 && frame + 1 == options.frames;
        if (last && !options.screenshot.empty()) window.CaptureNextFrame();
        engine.RunFrame();
        ++frame;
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
    engineHolder.reset();
    if (!quitReason.empty()) {
        std::cerr << "quillfen: " << quitReason << "\n";
        return 1;
    }
    Log::Info("app", "window closed after " + std::to_string(frame) + " frames");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit the kernel would end the game at its first long write; ignored, the
    // write fails with "File too large", the save says so, and the game goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    if (!ParseArgs(argc, argv, options)) return 2;
    Log::SetDebugToStderr(options.debugLog);
    if (options.headless && !options.screenshot.empty()) {
        // Headless there is no window to read a frame back from: say so rather than ignore the request.
        std::cerr << "quillfen: --screenshot needs the window; it cannot be taken with --headless\n";
        return 2;
    }
    // The bundles beside the binary, or none: whether they can be used the game's start tells.
    std::string noBundles;
    const std::optional<std::string> bundleFolder = quillfen::BundleFolderOfThisGame(noBundles);
    if (!bundleFolder) {
        std::cerr << "quillfen: " << noBundles << "\n";
        return 1;
    }
    const std::string& bundles = *bundleFolder;
    if (options.headless) return RunHeadless(options, bundles);

    SdlBackendOptions windowOptions;
    windowOptions.bundleRoot = bundles;
    windowOptions.limitFrameRate = true;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(windowOptions, &error);
    if (!backend) {
        std::cerr << "quillfen: no window (" << error << "); running headless instead. "
                  << "Pass --headless to skip the window on purpose.\n";
        return RunHeadless(options, bundles);
    }
    return RunWindow(std::move(backend), options, bundles);
}
