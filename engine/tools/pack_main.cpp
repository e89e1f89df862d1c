// quillfen-pack: packs a data folder into a bundle folder with its manifest.
//
//   quillfen-pack <data folder> <output folder> [--overlay=<folder>] [<resource path>=<file> ...]
//
// The overlay's files take the place of the data folder's files at the same
// paths (atlases cut from tile sheets).
// The extra pairs bring in files that live outside the data folder (the fonts
// taken from the system's font packages). Exits with 1 when anything failed.
#include <cstdio>
#include <exception>
#include <string>

#include "engine/assets/AssetPacker.h"

int main(int argc, char** argv) {
    using namespace quillfen::engine;
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: quillfen-pack <data folder> <output folder> [--overlay=<folder>] [<resource path>=<file> ...]\n");
        return 2;
    }
    PackOptions options;
    options.dataFolder = argv[1];
    options.outputFolder = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string pair = argv[i];
        if (pair.starts_with("--overlay=")) {
            options.overlayFolder = pair.substr(10);
            continue;
        }
        const auto eq = pair.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) {
            std::fprintf(stderr, "quillfen-pack: expected <resource path>=<file>, got '%s'\n", pair.c_str());
            return 2;
        }
        options.extraFiles.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    }
    try {
        return AssetPacker::Pack(options) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillfen-pack: %s\n", e.what());
        return 1;
    }
}
