// Shared helpers of the fuzz targets: quiet logs, one headless engine for the
// process (components that wake during a prefab copy reach for it), a private
// scratch folder, and inputs of the form "<name>\n<bytes>".
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace quillfen::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The name before the first line feed, and what follows it.
inline std::pair<std::string_view, std::string_view> SplitName(std::string_view input) {
    const std::size_t cut = input.find('\n');
    if (cut == std::string_view::npos) return {input, {}};
    return {input.substr(0, cut), input.substr(cut + 1)};
}

// The folder for files this process writes: one per process, so that the workers
// libFuzzer starts side by side (-jobs, -workers), which share the environment,
// never empty each other's folders. It lies under $QUILLFEN_FUZZ_SCRATCH when set
// (scripts/fuzz.sh makes one per run and removes it with everything under it), else
// under /dev/shm or the temporary folder (libFuzzer ends without running exit
// handlers, so nothing here could remove it).
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        const std::string own = "quillfen-fuzz-" + std::to_string(::getpid());
        std::filesystem::path base;
        if (const char* given = std::getenv("QUILLFEN_FUZZ_SCRATCH"); given && *given) {
            base = given;
        } else {
            base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                        : std::filesystem::temp_directory_path();
        }
        std::filesystem::path made = base / own;
        std::filesystem::create_directories(made);
        return made;
    }();
    return dir;
}

// An empty folder under the scratch folder: what a run set aside must not pile up
// (each set-aside file takes the next free name, so the folder would only grow).
inline std::filesystem::path FreshDir(std::string_view name) {
    const std::filesystem::path dir = ScratchDir() / name;
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Logs off, and a headless engine whose settings live in the scratch folder.
inline void StartQuietEngine() {
    engine::Log::SetStderrEnabled(false);
    static std::unique_ptr<engine::Engine> running = [] {
        engine::EngineOptions options;
        options.settingsPath = ScratchDir() / "engine-settings.json";
        return std::make_unique<engine::Engine>(std::move(options));
    }();
}

}  // namespace quillfen::fuzz
