// The tile table's lines and their errors, cutting tiles into copies of the
// atlases, and the shipped table against the shipped atlases and tables.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleStorage.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/backend_sdl/TileCutter.h"
#include "support/AssetTestFolder.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {
namespace {

using engine::TileCutter;
using engine::TileLine;

// Read as one number, the alpha byte is the top one and red the lowest, so the tests below take a
// pixel's alpha with `>> 24` and its red with `& 0xFF`.
constexpr Uint32 kRed = 0xFF0000FFu;  // RGBA32 reads as bytes r, g, b, a on little-endian machines
constexpr Uint32 kGrey = 0xFF808080u;

// Packs in the same byte order as kRed, so its results compare directly with pixels from ReadPng:
// Rgba(0, 255, 0, 255) is 0xFF00FF00, opaque green.
Uint32 Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return static_cast<Uint32>(r) | static_cast<Uint32>(g) << 8 | static_cast<Uint32>(b) << 16 |
           static_cast<Uint32>(a) << 24;
}

// Writes an RGBA PNG of `width` x `height` whose pixel (x, y) is `color(x, y)`.
template <typename Color>
void WritePng(const std::filesystem::path& path, int width, int height, Color color) {
    // SDL_image does not create folders, and the atlas goes into an "Atlases" folder that may not
    // exist yet.
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT leaves only this helper, which is why it must return void; the fixture or
    // test that called it carries on.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // `pitch` is the length of a row in bytes and may include padding, so the row is found
            // by byte arithmetic first and only then indexed as 32-bit pixels.
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = color(x, y);
        }
    }
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Returns the pixels row by row without padding, so pixel (x, y) is at y * width + x. If the image
// can't be loaded the result is empty and `width` and `height` keep their values; callers start
// them at 0 and assert the width before they index.
std::vector<Uint32> ReadPng(const std::filesystem::path& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return {};
    // A PNG may load as palette or RGB pixels. Converting to the format WritePng uses lets the
    // tests compare whole 32-bit values whatever the file holds.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = s->w;
    height = s->h;
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        // Copies just the row's own pixels, leaving out the padding that `pitch` may add, which y
        // * width + x relies on.
        out.insert(out.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return out;
}

TEST(TileCutterParse, ReadsLinesAndSkipsCommentsAndBlankLines) {
    std::vector<std::string> errors;
    const auto tiles = TileCutter::Parse(
        "# pictures\n\nRole/icon_Wolf\tplayer.png\t950 694 39 33  # a grey wolf\n  Skill/icon_attack gui.png 1 2 27 "
        "27\n",
        "Tiles.txt", errors);
    // The streamed message is evaluated only when the check fails, so errors.front() is not
    // reached on an empty list. The same form is used throughout these tests.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(std::tie(tiles[0].atlas, tiles[0].sprite, tiles[0].sheet),
              std::make_tuple("Role", "icon_Wolf", "player.png"));
    EXPECT_EQ(std::make_tuple(tiles[0].x, tiles[0].y, tiles[0].width, tiles[0].height),
              std::make_tuple(950, 694, 39, 33));
    EXPECT_EQ(tiles[0].line, 3);
    EXPECT_EQ(tiles[1].line, 4);
}

// Covers the three forms a line can take beyond a plain tile: a shape alone, which leaves `sheet`
// empty; a tile rectangle followed by the shape drawn under it; and a sprite name containing a
// space, which tabs between the fields keep in one piece.
TEST(TileCutterParse, ShapesAloneOrUnderATileAndNamesWithASpaceOnTabbedLines) {
    std::vector<std::string> errors;
    const auto tiles = TileCutter::Parse(
        "Deck/card_level00\t@card\t7a808c\t363a42\n"
        "Explore/level_map_icon_enemy\tfeat.png\t544\t160\t32\t32\t@disc\t6a2c2c\tb05a4aC0\n"
        "Battle/scene_infor_equipment_bottom 1\t@frame\ta08a5c\t181a20b0\n",
        "Tiles.txt", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(std::tie(tiles[0].sheet, tiles[0].shape), std::make_tuple("", "card"));
    // Six hex digits give red, green and blue with full alpha: 7a808c becomes 0x7a, 0x80, 0x8c and
    // 0xff.
    EXPECT_EQ(std::make_tuple(tiles[0].colours[0].r, tiles[0].colours[0].g, tiles[0].colours[0].b, tiles[0].colours[0].a),
              std::make_tuple(0x7a, 0x80, 0x8c, 0xff));
    EXPECT_EQ(std::tie(tiles[1].sheet, tiles[1].shape), std::make_tuple("feat.png", "disc"));
    EXPECT_EQ(std::make_tuple(tiles[1].x, tiles[1].y, tiles[1].width, tiles[1].height),
              std::make_tuple(544, 160, 32, 32));
    // With eight digits the last pair is the alpha, and upper and lower case may be mixed:
    // b05a4aC0 ends in 0xc0.
    EXPECT_EQ(tiles[1].colours[1].a, 0xc0);
    EXPECT_EQ(std::tie(tiles[2].atlas, tiles[2].sprite), std::make_tuple("Battle", "scene_infor_equipment_bottom 1"));
}

TEST(TileCutterParse, BadLinesAreErrorsWithTheirLine) {
    struct Case {
        std::string line, why;
    };
    // Field counts come first: 6 fields for a tile, 4 for a shape alone, 9 for both, so 5 or 7 are
    // refused. A sprite path needs one slash with a name on both sides and no "..", and a sheet
    // name holds no folder. Positions start at 0, sizes at 1, with an upper limit below 99999. The
    // last case has 9 fields but lacks the "@", so it gets the field-count message.
    const Case cases[] = {
        {"Role/icon_Wolf player.png 1 2 3", "expected <Atlas>/<sprite>"},
        {"Role/icon_Wolf player.png 1 2 3 4 5", "expected <Atlas>/<sprite>"},
        {"icon_Wolf player.png 1 2 3 4", "not a sprite path"},
        {"Role/ player.png 1 2 3 4", "not a sprite path"},
        {"Role/a/b player.png 1 2 3 4", "not a sprite path"},
        {"../icon player.png 1 2 3 4", "not a sprite path"},
        {"Role/icon_Wolf ../player.png 1 2 3 4", "not a plain sheet file name"},
        {"Role/icon_Wolf tiles/player.png 1 2 3 4", "not a plain sheet file name"},
        {"Role/icon_Wolf player.png -1 2 3 4", "'-1' is not a pixel position"},
        {"Role/icon_Wolf player.png 1 2x 3 4", "'2x' is not a pixel position"},
        {"Role/icon_Wolf player.png 1 2 0 4", "'0' is not a positive size"},
        {"Role/icon_Wolf player.png 1 2 3 99999", "'99999' is not a positive size"},
        {"Role/icon_Wolf @blob 112233 445566", "'@blob' is not a shape"},
        {"Role/icon_Wolf @card 112233", "expected <Atlas>/<sprite>"},
        {"Role/icon_Wolf @card 112233 4455", "'4455' is not a colour"},
        {"Role/icon_Wolf @card 11223g 445566", "'11223g' is not a colour"},
        {"Role/icon_Wolf player.png 1 2 3 4 @disc 112233", "expected <Atlas>/<sprite>"},
        {"Role/icon_Wolf player.png 1 2 3 4 disc 112233 445566", "expected <Atlas>/<sprite>"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The leading comment puts the bad line second, so the "Tiles.txt:2: " check below proves
        // that the number is counted and not just fixed at 1.
        const auto tiles = TileCutter::Parse("# first\n" + c.line + "\n", "Tiles.txt", errors);
        EXPECT_TRUE(tiles.empty()) << c.line;
        // One error for one bad line: a line wrong in one place must not set off further messages
        // about its other fields.
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_NE(errors[0].find("Tiles.txt:2: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << c.line << " -> " << errors[0];
    }
    // Two good lines for one sprite are an error even though their rectangles differ, and the
    // blame falls on the second line, not the first.
    std::vector<std::string> errors;
    TileCutter::Parse("Role/a s.png 0 0 1 1\nRole/a s.png 1 1 1 1\n", "Tiles.txt", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tiles.txt:2: Role/a has a tile already"), std::string::npos) << errors[0];
}

// Runs the cutter across three folders: sheets from `sheets_`, placeholder atlases from `data_`,
// results under "tiles" in `out_`. Keeping output apart from input lets a test compare the two
// afterwards and check that a failed cut left nothing behind.
class TileCutterCut : public ::testing::Test {
protected:
    void SetUp() override {
        // A 6 x 4 sheet, transparent but for a 2 x 2 tile at (2, 1): red with one clear texel.
        WritePng(sheets_.Path("sheet.png"), 6, 4, [](int x, int y) {
            // Sheet pixel (3, 2) is the tile's own (1, 1), its lower right texel. Being off
            // centre, it shows whether a tile was flipped or shifted as well as scaled.
            if (x == 3 && y == 2) return Rgba(0, 0, 0, 0);
            return x >= 2 && x < 4 && y >= 1 && y < 3 ? kRed : Rgba(0, 0, 0, 0);
        });
        // An atlas of two 8 x 8 grey sprites side by side.
        WritePng(data_.Path("Atlases/Test.png"), 16, 8, [](int, int) { return kGrey; });
        // Sprite a covers atlas columns 0 to 7 and sprite b columns 8 to 15, so the tests read b's
        // column x at 8 + x.
        data_.Write("Atlases/Test.atlas.json", R"({"sprites": [{"name": "a", "x": 0, "y": 0, "width": 8, "height": 8},)"
                                               R"( {"name": "b", "x": 8, "y": 0, "width": 8, "height": 8}]})");
    }
    // Parses the table and cuts it, adding both steps' errors to one list. A parse error returns
    // false before anything is cut.
    bool Cut(const std::string& table, std::vector<std::string>& errors) {
        const auto tiles = TileCutter::Parse(table, "Tiles.txt", errors);
        return errors.empty() && TileCutter::Cut(tiles, sheets_.Str(), data_.Str(), out_.Str("tiles"), errors);
    }
    AssetTestFolder sheets_, data_, out_;
};

TEST_F(TileCutterCut, TheTileFillsItsSpriteScaledAndTheOthersKeepTheirPixels) {
    std::vector<std::string> errors;
    ASSERT_TRUE(Cut("Test/a sheet.png 2 1 2 2\n", errors)) << errors.front();
    int width = 0, height = 0;
    const auto pixels = ReadPng(out_.Path("tiles/Atlases/Test.png"), width, height);
    ASSERT_EQ(width, 16);
    ASSERT_EQ(height, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
            // Sprite a is the tile at four times its size, its clear texel clear too; b stays grey.
            const Uint32 want = x >= 8 ? kGrey : (x >= 4 && y >= 4 ? Rgba(0, 0, 0, 0) : kRed);
            // Exact equality also rules out blending where the tile's texels meet: pixel (3, 3)
            // must be full red and its diagonal neighbour (4, 4) fully clear.
            EXPECT_EQ(pixels[static_cast<std::size_t>(y * 16 + x)], want);
        }
    }
    // The rectangles are the placeholder's, byte for byte.
    EXPECT_EQ(out_.Read("tiles/Atlases/Test.atlas.json"), data_.Read("Atlases/Test.atlas.json"));
}

TEST_F(TileCutterCut, ATileOfAnotherShapeKeepsItsAspectCentred) {
    std::vector<std::string> errors;
    // 2 x 1 of red: doubled to 8 x 4, in the middle rows of the sprite.
    ASSERT_TRUE(Cut("Test/b sheet.png 2 1 2 1\n", errors)) << errors.front();
    int width = 0, height = 0;
    const auto pixels = ReadPng(out_.Path("tiles/Atlases/Test.png"), width, height);
    ASSERT_EQ(width, 16);
    for (int y = 0; y < 8; ++y) {
        // Width limits the scale: 8 / 2 = 4 against 8 / 1 = 8, so the picture is 8 x 4 with (8 -
        // 4) / 2 = 2 rows left above and below. Those rows must be clear, not grey: the
        // placeholder's pixels are wiped before the tile is drawn. Column 12 is b's column 4.
        EXPECT_EQ(pixels[static_cast<std::size_t>(y * 16 + 12)], y >= 2 && y < 6 ? kRed : Rgba(0, 0, 0, 0)) << y;
    }
}

TEST_F(TileCutterCut, ShapesAreDrawnAloneAndUnderTheirTile) {
    // a: a flat fill from red to red; b: the red tile on a green medallion, inside its middle.
    std::vector<std::string> errors;
    // Giving a shape the same colour twice leaves no gradient, so the fill and the medallion's
    // middle can be compared exactly.
    ASSERT_TRUE(Cut("Test/a @fill ff0000 ff0000\nTest/b sheet.png 2 1 2 2 @disc 00ff00 00ff00\n", errors))
        << errors.front();
    int width = 0, height = 0;
    const auto pixels = ReadPng(out_.Path("tiles/Atlases/Test.png"), width, height);
    ASSERT_EQ(width, 16);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 16 + x)]; };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x, y), kRed) << x << "," << y;
    }
    EXPECT_EQ(at(8, 0) >> 24, 0u) << "the medallion's corner is clear";
    // (12, 2) is b's (4, 2), in the tile's upper right quarter, which is red. (12, 4) below it
    // falls in the lower right quarter, where the tile is clear.
    EXPECT_EQ(at(12, 2), kRed) << "the tile sits in the middle";
    EXPECT_EQ(at(12, 4), Rgba(0, 255, 0, 255)) << "the tile's clear texel shows the medallion's middle";
    // Accepts shaded or softened green instead of one exact value: green above 100 and red less
    // than half of it. Opaque green passes with 255 and 0; the red tile fails with green 0.
    const auto greenish = [](Uint32 c) { return (c >> 8 & 0xFFu) > 100 && (c & 0xFFu) < (c >> 8 & 0xFFu) / 2; };
    EXPECT_TRUE(greenish(at(9, 4))) << "the medallion's rim shows round the tile";
}

TEST_F(TileCutterCut, AWingPairMirrorsOneAnotherAndARayFadesAtItsEnds) {
    std::vector<std::string> errors;
    ASSERT_TRUE(Cut("Test/a @wing ffd040 a06010\nTest/b @rwing ffd040 a06010\n", errors)) << errors.front();
    int width = 0, height = 0;
    auto pixels = ReadPng(out_.Path("tiles/Atlases/Test.png"), width, height);
    ASSERT_EQ(width, 16);
    // Captures `pixels` by reference, so after the second cut below it reads the newly loaded
    // image.
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 16 + x)]; };
    int drawn = 0, clear = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The mirror line runs between the two sprites: column 0 pairs with 15 and column 7
            // with 8. That makes it enough to count drawn and clear pixels in sprite a.
            EXPECT_EQ(at(x, y), at(15 - x, y)) << x << "," << y;
            (at(x, y) >> 24 == 0 ? clear : drawn) += 1;
        }
    }
    EXPECT_GT(drawn, 8) << "the feathers fill much of the sprite";
    EXPECT_GT(clear, 4) << "a wing is no block: its outline leaves corners clear";
    EXPECT_EQ(at(7, 7) >> 24, 0u) << "below the root, under the feathers, stays clear";

    // Cuts again into the same output folder, replacing the first picture, so the image has to be
    // read anew. Both colours have eight digits here, giving their alpha explicitly.
    ASSERT_TRUE(Cut("Test/a @ray ffffffff ffd040ff\n", errors)) << errors.front();
    pixels = ReadPng(out_.Path("tiles/Atlases/Test.png"), width, height);
    EXPECT_LT(at(0, 3) >> 24, 0x30u) << "the streak fades out at its end";
    EXPECT_LT(at(3, 0) >> 24, 0x30u) << "and at its edge";
    // On an 8 x 8 sprite the centre lies between pixels 3 and 4, so (3, 3) is one of the four
    // middle pixels. The limits leave room for the exact falloff: under 0x30 is less than a fifth
    // of full alpha, over 0x80 more than half.
    EXPECT_GT(at(3, 3) >> 24, 0x80u) << "its middle is bright";
}

TEST_F(TileCutterCut, ACloseMarkIsAnXAndAnArrowPointsRightWithAHeadWiderThanItsShaft) {
    std::vector<std::string> errors;
    ASSERT_TRUE(Cut("Test/a @cross ffffff 5a1a1a\nTest/b @arrow f0a040 6a3a10\n", errors)) << errors.front();
    int width = 0, height = 0;
    const auto pixels = ReadPng(out_.Path("tiles/Atlases/Test.png"), width, height);
    ASSERT_EQ(width, 16);
    const auto alpha = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 16 + x)] >> 24; };
    // The X (sprite a, 8 x 8: its outline's edge pixels are part drawn): its crossing is solid, the gaps between
    // its arms at most faint, left and right alike.
    EXPECT_EQ(alpha(3, 3), 0xFFu) << "the strokes cross in the middle";
    EXPECT_LT(alpha(4, 0), 0x80u) << "between the upper arms";
    EXPECT_LT(alpha(0, 3), 0x80u) << "between the left arms";
    for (int y = 0; y < 8; ++y) {
        // Column 0 pairs with 7 and column 3 with 4, so the solid crossing checked at (3, 3) holds
        // for (4, 3) as well.
        for (int x = 0; x < 8; ++x) EXPECT_EQ(alpha(x, y), alpha(7 - x, y)) << x << "," << y;
    }
    // The arrow (sprite b, x 8..15): the same above and below its middle, clear corners, a shaft, and a head
    // taller than the shaft nearer its right end.
    const auto drawnIn = [&](int column) {
        // Counts the pixels with any alpha at all in one column of sprite b, softened edges
        // included; column 2 is atlas column 10, where the shaft is checked.
        int drawn = 0;
        for (int y = 0; y < 8; ++y) drawn += alpha(8 + column, y) > 0 ? 1 : 0;
        return drawn;
    };
    for (int y = 0; y < 8; ++y) {
        for (int x = 8; x < 16; ++x) EXPECT_EQ(alpha(x, y), alpha(x, 7 - y)) << x << "," << y;
    }
    // Two upper corners are enough, since the check above has already matched the top rows to the
    // bottom ones.
    EXPECT_EQ(alpha(8, 0), 0u);
    EXPECT_EQ(alpha(15, 0), 0u);
    EXPECT_EQ(alpha(10, 3), 0xFFu) << "the shaft";
    EXPECT_GT(drawnIn(5), drawnIn(2)) << "the head is taller than the shaft";
}

TEST_F(TileCutterCut, AnyBadTileFailsTheCutAndWritesNothing) {
    struct Case {
        std::string line, why;
    };
    // These lines are well formed and pass Parse, so the failure comes from the cut itself. The
    // last rectangle starts at x = 5 and is 2 wide, so it ends at 7 on a sheet 6 wide.
    const Case cases[] = {
        {"Test/c sheet.png 0 0 1 1", "atlas Test has no sprite c"},
        {"Missing/a sheet.png 0 0 1 1", "no atlas"},
        {"Test/a nosheet.png 0 0 1 1", "sheet"},
        {"Test/a sheet.png 5 0 2 2", "outside sheet.png (6 x 4)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // A good tile for sprite b goes first, so a cutter that wrote results as it went would
        // leave output behind before reaching the bad line.
        EXPECT_FALSE(Cut("Test/b sheet.png 2 1 2 2\n" + c.line + "\n", errors)) << c.line;
        ASSERT_FALSE(errors.empty()) << c.line;
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << c.line << " -> " << errors[0];
        EXPECT_FALSE(out_.Exists("tiles")) << c.line;
    }
}

// The cells of column `column` of a shipped table's rows.
std::vector<std::string> ColumnOf(const std::filesystem::path& table, std::size_t column) {
    // A table that can't be opened gives an empty result and no error, so callers have to check
    // that they got something.
    std::ifstream in(table);
    std::vector<std::string> cells;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> row;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '|');) row.push_back(cell);
        // Columns count from 0: in "7|Wolf|Role/icon_Wolf" column 2 is "Role/icon_Wolf". Empty
        // cells between bars keep their place in the row, while rows too short for the column, or
        // with nothing in it, are passed over.
        if (column < row.size() && !row[column].empty()) cells.push_back(row[column]);
    }
    return cells;
}

TEST(ShippedTileTable, NamesOnlyShippedSpritesAndGivesEveryRoleItsOwnPicture) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
    const std::filesystem::path data = std::filesystem::path(source) / "data";
    std::ifstream in(data / "TileSprites.txt");
    ASSERT_TRUE(in) << "no data/TileSprites.txt";
    // The extra parentheses round the first iterator keep the compiler from reading this line as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> errors;
    const auto tiles = TileCutter::Parse(text, "TileSprites.txt", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();

    // Holds pointers into `tiles`, which is const and outlives the map, so they stay valid.
    std::map<std::string, const TileLine*> byPath;
    for (const TileLine& tile : tiles) {
        SCOPED_TRACE(tile.atlas + "/" + tile.sprite);
        byPath[tile.atlas + "/" + tile.sprite] = &tile;
        std::ifstream rects(data / "Atlases" / (tile.atlas + ".atlas.json"));
        const std::string json((std::istreambuf_iterator<char>(rects)), std::istreambuf_iterator<char>());
        // Opened as binary because newline translation on some platforms would corrupt the PNG
        // bytes.
        std::ifstream png(data / "Atlases" / (tile.atlas + ".png"), std::ios::binary);
        const std::string image((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        const auto atlas = engine::SpriteAtlas::Parse(json, image, tile.atlas);
        ASSERT_TRUE(atlas.has_value());
        EXPECT_NE(atlas->Find(tile.sprite), nullptr) << "the placeholder atlas lacks the sprite";
    }

    // Every role, skill, buff and equipment sprite the tables name has a picture; roles each their own.
    const std::pair<const char*, std::size_t> named[] = {{"RoleCfg", 2}, {"SkillCfg", 1}, {"BuffCfg", 1}, {"EquipmentCfg", 4}};
    std::set<std::tuple<std::string, int, int>> roleTiles;
    std::set<std::string> roles;
    for (const auto& [table, column] : named) {
        for (const std::string& sprite : ColumnOf(data / "Config" / (std::string(table) + ".txt"), column)) {
            const auto found = byPath.find(sprite);
            EXPECT_NE(found, byPath.end()) << table << " names " << sprite << ", which has no tile";
            // Inserting into `roles` lets a sprite through the first time only. Two roles naming
            // the same sprite are therefore not reported as sharing a picture; two different
            // sprites cut from the same sheet position are.
            if (found != byPath.end() && std::string(table) == "RoleCfg" && roles.insert(sprite).second) {
                const TileLine& t = *found->second;
                EXPECT_TRUE(roleTiles.emplace(t.sheet, t.x, t.y).second) << sprite << " shares its picture";
            }
        }
    }
    // Without this, a RoleCfg table that could not be read would pass, because the loop above
    // would have had nothing to check.
    EXPECT_GT(roles.size(), 1u);
    // The board's two halves have floors of their own.
    const auto player = byPath.find("Battle/board_cell_player");
    const auto enemy = byPath.find("Battle/board_cell_enemy");
    ASSERT_NE(player, byPath.end());
    ASSERT_NE(enemy, byPath.end());
    EXPECT_NE(std::tie(player->second->x, player->second->y), std::tie(enemy->second->x, enemy->second->y));
}

// The sprites the placeholder list names ("<Atlas>/<sprite>").
std::vector<std::string> ListedSprites(const std::filesystem::path& source) {
    std::ifstream in(source / "scripts" / "placeholders.manifest.txt");
    std::vector<std::string> sprites;
    for (std::string line; std::getline(in, line);) {
        // Keeps lines that begin with "sprite" and a tab, 7 characters in total, and cuts those
        // off; other lines are skipped.
        if (line.rfind("sprite\t", 0) == 0) sprites.push_back(line.substr(7));
    }
    return sprites;
}

TEST(ShippedTileTable, EverySpriteOfTheAtlasesHasAPictureOrAShape) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
    std::ifstream in(std::filesystem::path(source) / "data" / "TileSprites.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> errors;
    std::set<std::string> covered;
    for (const TileLine& tile : TileCutter::Parse(text, "TileSprites.txt", errors)) {
        covered.insert(tile.atlas + "/" + tile.sprite);
    }
    // Checked before coverage because a bad line yields no tile: its sprite would otherwise be
    // reported as uncovered and hide the real cause.
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto sprites = ListedSprites(source);
    ASSERT_FALSE(sprites.empty()) << "no sprites in scripts/placeholders.manifest.txt";
    for (const std::string& sprite : sprites) EXPECT_TRUE(covered.count(sprite)) << sprite << " keeps its placeholder";
}

// In a build with the tile art, every sprite of the packed atlases differs from its lettered placeholder.
TEST(ShippedTileArt, NoPackedSpriteIsItsPlaceholder) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
    if (source == nullptr || binary == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR/BINARY_DIR are not set";
    // The tiles folder in the build tree tells which art was packed. Without it the bundles hold
    // the placeholders themselves and the comparison would fail for that reason alone.
    if (!std::filesystem::exists(std::filesystem::path(binary) / "data" / "tiles" / "Atlases")) {
        GTEST_SKIP() << "the build packed the placeholder art (crawl-tiles-data is not installed)";
    }
    const engine::BundleStorage storage(BuiltBundleFolder());
    std::map<std::string, std::pair<std::optional<engine::SpriteAtlas>, std::string>> packed, placeholders;
    // Loads an atlas once from both sides: the packed one out of its bundle, the placeholder from
    // the source tree, each with its PNG bytes. The map entry is made before anything can fail, so
    // a failed load leaves an empty optional for the ASSERT in the loop below to report.
    const auto load = [&](const std::string& atlas) {
        if (packed.count(atlas)) return;
        const auto bundle = storage.Open(engine::BundleNaming::BundleNameOfPath("Atlases/" + atlas));
        auto& p = packed[atlas];
        if (bundle) p.first = engine::SpriteAtlas::FromBundle(*bundle, atlas);
        if (p.first && p.first->Texture()) {
            const auto bytes = p.first->Texture()->Bytes();
            p.second.assign(bytes.begin(), bytes.end());
        }
        const std::filesystem::path base = std::filesystem::path(source) / "data" / "Atlases" / atlas;
        std::ifstream json(base.string() + ".atlas.json"), png(base.string() + ".png", std::ios::binary);
        const std::string rects((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
        auto& q = placeholders[atlas];
        q.second.assign((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        q.first = engine::SpriteAtlas::Parse(rects, q.second, atlas);
    };
    int checked = 0;
    for (const std::string& path : ListedSprites(source)) {
        const auto slash = path.find('/');
        const std::string atlas = path.substr(0, slash), sprite = path.substr(slash + 1);
        load(atlas);
        const auto& [art, artPng] = packed[atlas];
        const auto& [old, oldPng] = placeholders[atlas];
        ASSERT_TRUE(art.has_value() && old.has_value()) << "atlas " << atlas;
        const engine::SpriteRect* artRect = art->Find(sprite);
        const engine::SpriteRect* oldRect = old->Find(sprite);
        ASSERT_TRUE(artRect && oldRect) << path;
        // Each picture is cut with the rectangle from its own atlas, so the comparison does not
        // depend on both atlases having the same layout.
        const engine::RgbaImage artPixels = SpriteImageOf(artPng, *artRect);
        const engine::RgbaImage oldPixels = SpriteImageOf(oldPng, *oldRect);
        // An empty image would differ from the placeholder and pass the next check without showing
        // any art.
        ASSERT_GT(artPixels.Width(), 0) << path;
        EXPECT_NE(artPixels.Pixels(), oldPixels.Pixels()) << path << " is still its placeholder";
        ++checked;
    }
    // Guards against a list that is missing or cut short, which would otherwise pass with few or
    // no sprites compared.
    EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace quillfen::test
