// The game's entry point. For now it starts the engine headless and runs a
// number of frames on a manual clock of 60 frames a second, so a scripted run
// behaves the same however fast the machine is; the window backend and the
// start-up flow come later.
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/time/ManualClock.h"

namespace {

struct Options {
    bool headless = true;
    long frames = 60;
};

bool ParseArgs(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            out.frames = std::strtol(text, &end, 10);
            if (end == nullptr || end == text || *end != '\0' || errno == ERANGE || out.frames < 0) {
                std::cerr << "quillfen: --frames takes a number of frames, 0 or more\n";
                return false;
            }
        } else if (arg == "--help") {
            std::cout << "usage: quillfen [--headless] [--frames N]\n";
            std::exit(0);
        } else {
            std::cerr << "quillfen: unknown argument '" << arg << "' (try --help)\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quillfen::engine;
    Options options;
    if (!ParseArgs(argc, argv, options)) return 2;

    auto clock = std::make_unique<ManualClock>();
    ManualClock& frames = *clock;
    EngineOptions engineOptions;
    engineOptions.clock = std::move(clock);
    Engine engine(std::move(engineOptions));
    engine.Scenes().Register("Start", 0, [](Scene& scene) { scene.CreateRoot("GameBase"); });
    if (!engine.Scenes().LoadScene("Start")) return 1;
    for (long frame = 0; frame < options.frames; ++frame) {
        frames.Advance(1.0 / 60.0);
        engine.RunFrame();
    }
    Log::Info("app", "ran " + std::to_string(options.frames) + " frames headless");
    return 0;
}
