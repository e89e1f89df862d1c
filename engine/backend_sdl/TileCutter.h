// Cuts pictures out of tile sheets into the game's atlases at build time.
//
// A tile table lists one picture a line: the sprite path "<Atlas>/<sprite>",
// the sheet's file name, and the tile's rectangle in it (x y width height, in
// sheet pixels, origin top-left), separated by spaces or tabs; "#" starts a
// comment. The cutter reads each named atlas of the data folder
// (Atlases/<Atlas>.atlas.json and .png), draws the tile over the sprite's
// rectangle (scaled by nearest neighbour to fill it, centred, aspect kept) and
// writes the atlas's PNG and rectangles to the output folder under the same
// paths; sprites without a tile keep their pixels. The packer takes the output
// folder as an overlay, so the sprite names and sizes never change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillfen::engine {

struct TileLine {
    int line = 0;
    std::string atlas;
    std::string sprite;
    std::string sheet;
    int x = 0, y = 0, width = 0, height = 0;
};

class TileCutter {
public:
    // Parses a tile table; every bad line is an error in `errors` ("<source>:<line>: ...").
    static std::vector<TileLine> Parse(std::string_view text, std::string_view sourceName,
                                       std::vector<std::string>& errors);

    // Cuts every tile into the atlases of `dataFolder`, writing them to `outputFolder`.
    // False (with errors) when a line names a sprite no atlas has, a sheet that does
    // not load or a rectangle outside its sheet; nothing is written then.
    static bool Cut(const std::vector<TileLine>& tiles, const std::string& sheetFolder, const std::string& dataFolder,
                    const std::string& outputFolder, std::vector<std::string>& errors);
};

}  // namespace quillfen::engine
