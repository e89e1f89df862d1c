// Cuts pictures out of tile sheets into the game's atlases at build time.
//
// A tile table lists one picture a line: the sprite path "<Atlas>/<sprite>",
// the sheet's file name, and the tile's rectangle in it (x y width height, in
// sheet pixels, origin top-left), separated by spaces or tabs (a sprite name
// may hold a space when a tab ends it); "#" starts a comment. Where no tile
// fits, a line names a shape the cutter draws instead, "<Atlas>/<sprite>
// @<shape> <colour> <colour>", and a tile line may end with one, drawn under
// the tile (which then sits, at a whole multiple, in its middle two thirds):
//   @fill   the whole sprite, a gradient from the first colour (top) to the second;
//   @card   a card with rounded corners, a light edge and the same gradient;
//   @frame  a rounded frame of the first colour around a middle of the second;
//   @disc   a round medallion, the second colour in its middle, the first at its rim;
//   @wing, @rwing  a wing of four feathers (left, mirrored); @ray a streak of light;
//   @cross  a close mark (an X), the first colour outlined in the second;
//   @arrow  an arrow pointing right, the first colour outlined in the second.
// Colours are rrggbb or rrggbbaa (hex). The cutter reads each named atlas of
// the data folder (Atlases/<Atlas>.atlas.json and .png), draws the tile over
// the sprite's rectangle (scaled to fill it, centred, aspect kept: by nearest
// neighbour when it grows, by the mean of the sheet pixels under each sprite
// pixel when it shrinks) and writes the atlas's PNG and rectangles to the output folder
// under the same paths; sprites without a line keep their pixels. The packer
// takes the output folder as an overlay, so the sprite names and sizes never
// change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillfen::engine {

struct TileColour {
    unsigned char r = 0, g = 0, b = 0, a = 255;
};

struct TileLine {
    int line = 0;
    std::string atlas;
    std::string sprite;
    std::string sheet;  // empty: no tile, the shape alone
    int x = 0, y = 0, width = 0, height = 0;
    std::string shape;  // empty: none; else "fill", "card", "frame" or "disc"
    TileColour colours[2];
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
