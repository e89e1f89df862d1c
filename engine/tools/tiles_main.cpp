// quillfen-tiles: cuts the pictures a tile table names out of tile sheets into
// copies of the data folder's atlases, for the packer to take in their place.
//
//   quillfen-tiles <tile table> <sheet folder> <data folder> <output folder>
//
// Exits with 1 (and writes nothing) when a line is bad or a tile cannot be cut.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend_sdl/TileCutter.h"

int main(int argc, char** argv) {
    using namespace quillfen::engine;
    if (argc != 5) {
        std::fprintf(stderr, "usage: quillfen-tiles <tile table> <sheet folder> <data folder> <output folder>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quillfen-tiles: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    const auto tiles = TileCutter::Parse(text.str(), argv[1], errors);
    const bool ok = errors.empty() && TileCutter::Cut(tiles, argv[2], argv[3], argv[4], errors);
    for (const std::string& e : errors) std::fprintf(stderr, "quillfen-tiles: %s\n", e.c_str());
    return ok ? 0 : 1;
}
