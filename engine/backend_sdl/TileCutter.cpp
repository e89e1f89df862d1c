/*
 * Reads a list of sprite tiles and repaints those sprites inside existing atlas pictures. Parse
 * turns each line into a tile with a sheet rectangle, a drawn shape or both, and collects an error
 * for each line it rejects. Cut loads each atlas and sheet when a tile first needs it, clears the
 * sprite's rectangle, draws the shape, then lays the sheet's picture over it. The shape functions
 * give a colour for one point, which DrawShape samples and averages. Nothing is written until the
 * tiles have gone through without an error, and the atlas layout stays the same.
 */
#include "engine/backend_sdl/TileCutter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/BundleNaming.h"

namespace quillfen::engine {

namespace {

namespace fs = std::filesystem;

// Lets a unique_ptr own a surface, so the early exits in loading and cutting release it.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Decoded as 32-bit RGBA, whatever the file's own format.
Surface LoadRgba(const std::string& path) {
    // The surface as loaded is released on return and only the converted copy is handed on. Null
    // means that either the loading or the conversion failed.
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Uint32* PixelAt(SDL_Surface* s, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is stepped in bytes before the
    // cast and the column in whole pixels after it. There is no range check: the caller must keep
    // x and y inside the surface.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

bool ReadText(const fs::path& path, std::string& out) {
    // Binary mode keeps the bytes as they are, since Cut writes the atlas JSON back from this
    // text.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = std::move(buffer).str();
    return true;
}

// A sprite's place in its atlas, in pixels. A field that the JSON lacks, or that is no integer, is
// held as -1 and makes Cut refuse the sprite.
struct AtlasRect {
    int x, y, width, height;
};

// A sheet is named by its plain file name; the folder is the cutter's to choose.
bool IsPlainFileName(std::string_view name) {
    return BundleNaming::IsSafeResourcePath(name) && name.find('/') == std::string_view::npos;
}


// Cells of a line, split at spaces and tabs; only when a tab ends the sprite path may that path hold a space.
std::vector<std::string> SplitCells(const std::string& raw) {
    std::vector<std::string> cells;
    std::string rest = raw;
    // Text before the first tab is one cell, trimmed of spaces at both ends: "UI/big star", a tab
    // and "a.png 0 0 16 16" give six cells. Without the tab the name would split and give seven.
    const auto tab = raw.find('\t');
    if (tab != std::string::npos) {
        const std::string first = raw.substr(0, tab);
        const auto from = first.find_first_not_of(' ');
        if (from != std::string::npos) cells.push_back(first.substr(from, first.find_last_not_of(' ') - from + 1));
        rest = raw.substr(tab + 1);
    }
    std::istringstream fields(rest);
    for (std::string cell; fields >> cell;) cells.push_back(cell);
    return cells;
}

// The names Parse accepts after the @. Each needs its branch in ShapeAt, which gives a clear
// colour for a name it does not know, and a place in Parse's error text, which lists them by hand.
constexpr std::string_view kShapes[] = {"fill", "card", "frame", "disc", "wing", "rwing", "ray", "cross", "arrow"};

// Reads two hex digits a channel, in either case; without a fourth pair the colour is opaque, so
// "ff8000" gives 255, 128, 0, 255. `out` is written only when the whole cell is good.
bool ParseColour(const std::string& cell, TileColour& out) {
    if (cell.size() != 6 && cell.size() != 8) return false;
    unsigned char bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < cell.size(); i += 2) {
        int value = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char c = cell[k];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        bytes[i / 2] = static_cast<unsigned char>(value);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

// A colour with channels from 0 to 1 and straight alpha: r, g and b are not multiplied by a. Left
// at its defaults it is clear, which the shape functions return for "nothing here".
struct Rgbaf {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgbaf ToFloat(TileColour c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Rgbaf Mix(Rgbaf a, Rgbaf b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgbaf Lighter(Rgbaf c, float t) {
    // The white takes the colour's own alpha, so mixing changes the tint and not the opacity;
    // Darker does the same with black.
    return Mix(c, {1, 1, 1, c.a}, t);
}

Rgbaf Darker(Rgbaf c, float t) {
    return Mix(c, {0, 0, 0, c.a}, t);
}

// "Source over" of a colour onto an RGBA32 pixel.
void Blend(Uint32* pixel, Rgbaf src) {
    // RGBA32 names the order of the bytes in memory, so reading bytes gives r, g, b, a on any
    // machine, where shifting the Uint32 would depend on its byte order.
    const auto* d = reinterpret_cast<const Uint8*>(pixel);
    const Rgbaf dst{d[0] / 255.0f, d[1] / 255.0f, d[2] / 255.0f, d[3] / 255.0f};
    // The pixel holds straight alpha, so the weighted colours are divided by the resulting alpha.
    // Half-opaque white over opaque black gives alpha 1 and grey 0.5, stored as 128. When both are
    // clear the division is skipped.
    const float a = src.a + dst.a * (1.0f - src.a);
    Rgbaf out{0, 0, 0, a};
    if (a > 0.0f) {
        out.r = (src.r * src.a + dst.r * dst.a * (1.0f - src.a)) / a;
        out.g = (src.g * src.a + dst.g * dst.a * (1.0f - src.a)) / a;
        out.b = (src.b * src.a + dst.b * dst.a * (1.0f - src.a)) / a;
    }
    auto* o = reinterpret_cast<Uint8*>(pixel);
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    o[0] = byte(out.r);
    o[1] = byte(out.g);
    o[2] = byte(out.b);
    o[3] = byte(out.a);
}

// Signed distance to a rounded rectangle centred on the origin (negative inside).
float RoundedBox(float px, float py, float halfW, float halfH, float radius) {
    // The box is shrunk by the radius, measured, and the radius taken off again, which rounds the
    // corners. With half sizes of 10 and a radius of 2, the centre gives -10 and the point (12, 0)
    // gives 2.
    const float qx = std::abs(px) - halfW + radius;
    const float qy = std::abs(py) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to the segment from (ax, ay) to (bx, by), and how far along it the nearest point lies (0..1).
float ToSegment(float px, float py, float ax, float ay, float bx, float by, float& along) {
    const float dx = bx - ax, dy = by - ay;
    const float length2 = dx * dx + dy * dy;
    // The clamp makes points beyond an end measure to that end, which rounds off strokes and
    // feathers. A segment of no length counts as its start point instead of dividing by zero.
    along = length2 > 0.0f ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - ax - along * dx, py - ay - along * dy);
}

// A wing of four rounded feathers fanning out from its root at the right edge (a left-hand wing; "rwing"
// mirrors it), the upper feathers over the lower ones, each outlined so the feathers read apart; the first
// colour at the root, the second at the tips. Points are in pixels from the sprite's top left.
Rgbaf WingAt(const TileLine& tile, float x, float y, float w, float h) {
    // Mirroring the point instead of the feathers lets both wings share one table.
    if (tile.shape == "rwing") x = w - x;
    const Rgbaf first = ToFloat(tile.colours[0]);
    const Rgbaf second = ToFloat(tile.colours[1]);
    struct Feather {
        float tipX, tipY, radius;  // fractions of the width, the height, the height
    };
    constexpr Feather feathers[] = {
        {0.08f, 0.24f, 0.17f}, {0.22f, 0.50f, 0.16f}, {0.40f, 0.68f, 0.15f}, {0.58f, 0.80f, 0.14f}};
    // The root stands in from the right edge by the largest feather radius, so the round ends
    // there do not get cut off by the sprite's edge.
    const float rootX = w - 0.17f * h, rootY = 0.36f * h;
    const float line = std::max(1.0f, h / 40.0f);
    for (const Feather& f : feathers) {
        float along = 0.0f;
        // A feather narrows a little toward its tip.
        const float radius = f.radius * h;
        // The factor falls from 1 at the root to 0.75 at the tip: in a sprite 100 high the first
        // feather's radius goes from 17 to 12.75.
        const float d = ToSegment(x, y, rootX, rootY, f.tipX * w, f.tipY * h, along) - radius * (1.0f - 0.25f * along);
        // The first feather that contains the point decides the colour, so the table's order is
        // the stacking order: earlier rows cover later ones.
        if (d > 0.0f) continue;
        if (d > -line) return Darker(second, 0.55f);
        const Rgbaf body = Mix(first, second, along);
        // A lighter shaft along the feather's middle.
        return Lighter(body, std::max(0.0f, 0.3f * (1.0f + d / radius) - 0.12f));
    }
    return {};
}

// A streak of light: brightest along its middle line and its centre, fading to clear at its ends and edges.
Rgbaf RayAt(const TileLine& tile, float fx, float fy) {
    const Rgbaf first = ToFloat(tile.colours[0]);
    const Rgbaf second = ToFloat(tile.colours[1]);
    const float across = std::abs(fx - 0.5f) * 2.0f;  // 0 in the middle, 1 at an end
    const float down = std::abs(fy - 0.5f) * 2.0f;
    // Halfway from the centre to an end, `across` is 0.5 and the streak still has 0.75 of its
    // height. The test below returns before `width` can divide by zero at the very ends.
    const float width = 1.0f - across * across;        // the streak thins toward its ends
    if (width <= 0.0f || down >= width) return {};
    const float core = 1.0f - down / width;
    Rgbaf c = Mix(second, first, core * core);
    // Two fades multiply here: `core` falls from 1 on the middle line to 0 at the streak's edge,
    // the other factor from 1 at the centre to 0 at the ends.
    c.a *= core * (1.0f - across);
    return c;
}

// A close mark: two rounded strokes corner to corner, the first colour with an outline of the second.
Rgbaf CrossAt(const TileLine& tile, float x, float y, float w, float h) {
    // The mark is laid out in the largest centred square, so it keeps its proportions in a wide or
    // tall sprite. At 48 x 48 the strokes run from 10.56 to 37.44 with a half width of 5.28 and an
    // outline of 2.
    const float small = std::min(w, h);
    const float inset = small * 0.22f, half = small * 0.11f, line = std::max(1.0f, small / 24.0f);
    const float left = (w - small) / 2.0f + inset, right = (w + small) / 2.0f - inset;
    const float top = (h - small) / 2.0f + inset, bottom = (h + small) / 2.0f - inset;
    float along = 0.0f;
    // The nearer stroke counts, which joins the two into one shape with no outline where they
    // cross. `along` is only there because ToSegment asks for it; its value is not read.
    const float d = std::min(ToSegment(x, y, left, top, right, bottom, along),
                             ToSegment(x, y, right, top, left, bottom, along)) - half;
    if (d > line) return {};
    return d > 0.0f ? ToFloat(tile.colours[1]) : ToFloat(tile.colours[0]);
}

// An arrow pointing right: a shaft along the middle and a triangular head at the right end, the first colour
// with an outline of the second.
Rgbaf ArrowAt(const TileLine& tile, float x, float y, float w, float h) {
    const float line = std::max(1.0f, h / 20.0f);
    // The head's length is limited by both sides of the sprite: at 100 x 40 it is the smaller of
    // 45 and 36, so the head starts at 64.
    const float headStart = w - std::min(w * 0.45f, h * 0.9f);
    const float middle = h / 2.0f, shaft = h * 0.16f;
    float d = 0.0f;
    if (x < headStart) {
        // Distance outside the shaft's box (negative inside).
        d = std::max({std::abs(y - middle) - shaft, line - x, x - headStart});
    } else {
        // Inside the head: the triangle from (headStart, line..h-line) to (w-line, middle).
        const float reach = (w - line - headStart);
        const float halfAt = (middle - line) * (1.0f - (x - headStart) / reach);
        d = std::max(std::abs(y - middle) - halfAt, x - (w - line));
        d = std::min(d, std::max(std::abs(y - middle) - shaft, headStart - x));
    }
    if (d > line) return {};
    return d > 0.0f ? ToFloat(tile.colours[1]) : ToFloat(tile.colours[0]);
}

// The shape's colour at a point of the sprite (fractions 0..1 across and down), or a clear one.
Rgbaf ShapeAt(const TileLine& tile, float fx, float fy, int width, int height) {
    const Rgbaf first = ToFloat(tile.colours[0]);
    const Rgbaf second = ToFloat(tile.colours[1]);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Measured in pixels from the centre, so that rims and corners are as thick across as down
    // when the sprite is not square.
    const float px = (fx - 0.5f) * w, py = (fy - 0.5f) * h;
    const float small = std::min(w, h);
    if (tile.shape == "fill") return Mix(first, second, fy);
    if (tile.shape == "wing" || tile.shape == "rwing") return WingAt(tile, fx * w, fy * h, w, h);
    if (tile.shape == "ray") return RayAt(tile, fx, fy);
    if (tile.shape == "cross") return CrossAt(tile, fx * w, fy * h, w, h);
    if (tile.shape == "arrow") return ArrowAt(tile, fx * w, fy * h, w, h);
    if (tile.shape == "card" || tile.shape == "frame") {
        const float radius = small / 8.0f;
        // The box is half a pixel smaller on each side than the sprite, which leaves the outermost
        // pixels partly covered and the edge soft.
        const float d = RoundedBox(px, py, w / 2.0f - 0.5f, h / 2.0f - 0.5f, radius);
        if (d > 0.0f) return {};
        // Rims grow with the sprite but keep at least 2 pixels: with a smaller side of 88 a card's
        // rim is 4 and a frame's 8.
        const float edge = tile.shape == "card" ? std::max(2.0f, small / 22.0f) : std::max(2.0f, small / 11.0f);
        if (tile.shape == "card") {
            const Rgbaf body = Mix(first, second, fy);
            // The bands are tested from the outside in, as `d` falls below 0: the light rim first,
            // then a dark line one pixel wide, then the body. Another order would let the wider
            // test swallow the narrower.
            if (d > -edge) return Lighter(first, 0.45f);
            if (d > -edge - 1.0f) return Darker(second, 0.45f);
            // A soft light from the top left, so the card reads as a surface.
            return Lighter(body, std::max(0.0f, 0.18f * (1.0f - fx - fy)));
        }
        if (d > -1.0f) return Darker(first, 0.5f);
        if (d > -edge) return Lighter(first, 0.25f * (1.0f - fy));
        if (d > -edge - 1.0f) return Darker(first, 0.5f);
        return second;
    }
    if (tile.shape == "disc") {
        const float radius = small / 2.0f - 0.5f;
        const float r = std::hypot(px, py);
        if (r > radius) return {};
        // In a disc 44 pixels wide the radius is 21.5 and the rim 2.15, whose outer pixel is the
        // dark line.
        const float rim = std::max(2.0f, radius / 10.0f);
        if (r > radius - 1.0f) return Darker(first, 0.5f);
        if (r > radius - rim) return Lighter(first, 0.3f);
        return Mix(second, first, r / radius);
    }
    return {};
}

// Draws the line's shape over the rectangle, four by four samples a pixel for clean edges.
void DrawShape(SDL_Surface* image, const TileLine& tile, int left, int top, int width, int height) {
    constexpr int kSamples = 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgbaf sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spread
                    // and clear of its borders.
                    const float fx = (x + (sx + 0.5f) / kSamples) / static_cast<float>(width);
                    const float fy = (y + (sy + 0.5f) / kSamples) / static_cast<float>(height);
                    const Rgbaf c = ShapeAt(tile, fx, fy, width, height);
                    // Colours are summed weighted by alpha, so clear samples, which are black, do
                    // not darken the edges. With 8 of 16 samples opaque red, the pixel becomes
                    // pure red at alpha 0.5.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            // A pixel the shape misses keeps what it had, and the division by the alpha sum below
            // never meets zero.
            if (sum.a <= 0.0f) continue;
            const float n = kSamples * kSamples;
            Blend(PixelAt(image, left + x, top + y), {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n});
        }
    }
}

}  // namespace

// Goes through the whole text even after an error, so one run reports the bad lines together. The
// tiles returned are just the good lines; the caller has to look at `errors` to know whether any
// are absent.
std::vector<TileLine> TileCutter::Parse(std::string_view text, std::string_view sourceName,
                                        std::vector<std::string>& errors) {
    std::vector<TileLine> tiles;
    std::set<std::string> seen;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // A # starts a comment anywhere in the line, even inside a cell, which is why colours are
        // written without one.
        const auto hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        const std::vector<std::string> cells = SplitCells(raw);
        if (cells.empty()) continue;
        const std::string where = std::string(sourceName) + ":" + std::to_string(number) + ": ";
        // The @ decides the form of the line: in the second cell it makes a line of four cells
        // without a sheet, in the seventh a sheet tile on a shape with nine cells. Six cells are a
        // plain sheet tile.
        const bool shapeOnly = cells.size() >= 2 && !cells[1].empty() && cells[1][0] == '@';
        const bool tileWithShape = cells.size() == 9 && !cells[6].empty() && cells[6][0] == '@';
        if (shapeOnly ? cells.size() != 4 : (cells.size() != 6 && !tileWithShape)) {
            errors.push_back(where + "expected <Atlas>/<sprite> <sheet> <x> <y> <width> <height> [@<shape> <colour> "
                                     "<colour>] or <Atlas>/<sprite> @<shape> <colour> <colour>");
            continue;
        }
        TileLine tile;
        tile.line = number;
        // Exactly one slash with text on both sides is accepted, because the first part becomes a
        // file name below Atlases and the second a sprite's name in that atlas.
        const auto slash = cells[0].find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == cells[0].size() ||
            cells[0].find('/', slash + 1) != std::string::npos || !BundleNaming::IsSafeResourcePath(cells[0])) {
            errors.push_back(where + "'" + cells[0] + "' is not a sprite path <Atlas>/<sprite>");
            continue;
        }
        tile.atlas = cells[0].substr(0, slash);
        tile.sprite = cells[0].substr(slash + 1);
        if (!shapeOnly) {
            if (!IsPlainFileName(cells[1])) {
                errors.push_back(where + "'" + cells[1] + "' is not a plain sheet file name");
                continue;
            }
            tile.sheet = cells[1];
            int* targets[] = {&tile.x, &tile.y, &tile.width, &tile.height};
            bool numbersOk = true;
            for (int i = 0; i < 4; ++i) {
                const std::string& cell = cells[2 + static_cast<std::size_t>(i)];
                std::size_t used = 0;
                long value = -1;
                try {
                    // `used` must reach the cell's end, so "12px" is refused. A throw sets it to
                    // 0, which no cell matches, as none is empty.
                    value = std::stol(cell, &used);
                } catch (const std::exception&) {
                    used = 0;
                }
                // The upper limit keeps the cast to int exact and the later sum of position and
                // size at 32768 or less. A position may be 0, a size may not.
                if (used != cell.size() || value < 0 || value > 16384 || (i >= 2 && value == 0)) {
                    errors.push_back(where + "'" + cell + "' is not a " + (i >= 2 ? "positive size" : "pixel position"));
                    numbersOk = false;
                    break;
                }
                *targets[i] = static_cast<int>(value);
            }
            if (!numbersOk) continue;
        }
        if (shapeOnly || tileWithShape) {
            const std::size_t at = shapeOnly ? 1 : 6;
            const std::string shape = cells[at].substr(1);
            if (std::find(std::begin(kShapes), std::end(kShapes), shape) == std::end(kShapes)) {
                errors.push_back(where + "'" + cells[at] + "' is not a shape (@fill, @card, @frame, @disc, @wing, @rwing, @ray, @cross, @arrow)");
                continue;
            }
            tile.shape = shape;
            bool coloursOk = true;
            // The loop ends at the first bad colour, so a line reports one colour error at most.
            for (std::size_t i = 0; i < 2 && coloursOk; ++i) {
                coloursOk = ParseColour(cells[at + 1 + i], tile.colours[i]);
                if (!coloursOk) errors.push_back(where + "'" + cells[at + 1 + i] + "' is not a colour (rrggbb or rrggbbaa)");
            }
            if (!coloursOk) continue;
        }
        // Checked last, so a line refused for another reason does not claim the sprite, and a
        // correct line for it further down is still taken.
        if (!seen.insert(cells[0]).second) {
            errors.push_back(where + cells[0] + " has a tile already");
            continue;
        }
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

bool TileCutter::Cut(const std::vector<TileLine>& tiles, const std::string& sheetFolder, const std::string& dataFolder,
                     const std::string& outputFolder, std::vector<std::string>& errors) {
    // The caller may pass a list that already holds errors, so only those added from here on count
    // as failure.
    const std::size_t errorsBefore = errors.size();
    struct Atlas {
        Surface image;
        std::string json;
        std::map<std::string, AtlasRect, std::less<>> rects;
    };
    std::map<std::string, Atlas> atlases;
    std::map<std::string, Surface> sheets;

    for (const TileLine& tile : tiles) {
        const std::string where = tile.atlas + "/" + tile.sprite + " (line " + std::to_string(tile.line) + "): ";
        auto atlasIt = atlases.find(tile.atlas);
        if (atlasIt == atlases.end()) {
            Atlas atlas;
            const fs::path base = fs::path(dataFolder) / "Atlases" / tile.atlas;
            const std::string jsonPath = base.string() + ".atlas.json";
            if (!ReadText(jsonPath, atlas.json)) {
                errors.push_back(where + "no atlas " + jsonPath);
                continue;
            }
            // Exceptions are switched off, so bad JSON comes back as a discarded value. `contains`
            // is asked before the lookup because a constant object must not be indexed with a key
            // it lacks.
            const auto root = nlohmann::json::parse(atlas.json, nullptr, false);
            if (root.is_discarded() || !root.contains("sprites") || !root["sprites"].is_array()) {
                errors.push_back(where + jsonPath + " is not an atlas");
                continue;
            }
            for (const auto& s : root["sprites"]) {
                if (!s.is_object()) continue;
                const auto num = [&s](const char* key) {
                    return s.contains(key) && s[key].is_number_integer() ? s[key].get<int>() : -1;
                };
                if (s.contains("name") && s["name"].is_string()) {
                    atlas.rects[s["name"].get<std::string>()] = {num("x"), num("y"), num("width"), num("height")};
                }
            }
            atlas.image = LoadRgba(base.string() + ".png");
            if (!atlas.image) {
                errors.push_back(where + base.string() + ".png does not load: " + IMG_GetError());
                continue;
            }
            // An atlas is kept only once its JSON and picture have both loaded. After a failure
            // the next tile of the same atlas tries again and reports its own error.
            atlasIt = atlases.emplace(tile.atlas, std::move(atlas)).first;
        }
        Atlas& atlas = atlasIt->second;
        const auto rectIt = atlas.rects.find(tile.sprite);
        if (rectIt == atlas.rects.end()) {
            errors.push_back(where + "atlas " + tile.atlas + " has no sprite " + tile.sprite);
            continue;
        }
        const AtlasRect to = rectIt->second;
        if (to.x < 0 || to.y < 0 || to.width <= 0 || to.height <= 0 || to.x + to.width > atlas.image->w ||
            to.y + to.height > atlas.image->h) {
            errors.push_back(where + "the sprite's rectangle is not inside its atlas");
            continue;
        }

        SDL_Surface* image = atlas.image.get();
        SDL_Surface* sheet = nullptr;
        if (!tile.sheet.empty()) {
            auto sheetIt = sheets.find(tile.sheet);
            if (sheetIt == sheets.end()) {
                const std::string path = (fs::path(sheetFolder) / tile.sheet).string();
                Surface loaded = LoadRgba(path);
                if (!loaded) {
                    errors.push_back(where + "sheet " + path + " does not load: " + IMG_GetError());
                    continue;
                }
                sheetIt = sheets.emplace(tile.sheet, std::move(loaded)).first;
            }
            sheet = sheetIt->second.get();
            // Parse cannot know the sheet's size, so the far edges are checked here, before
            // PixelAt reads any of the rectangle.
            if (tile.x + tile.width > sheet->w || tile.y + tile.height > sheet->h) {
                errors.push_back(where + "the tile's rectangle is outside " + tile.sheet + " (" +
                                 std::to_string(sheet->w) + " x " + std::to_string(sheet->h) + ")");
                continue;
            }
        }

        // The old sprite is wiped first, since shapes and scaled-down pictures are blended over
        // what is there and a picture of other proportions leaves strips uncovered.
        for (int y = to.y; y < to.y + to.height; ++y) {
            for (int x = to.x; x < to.x + to.width; ++x) *PixelAt(image, x, y) = 0;
        }
        if (!tile.shape.empty()) DrawShape(image, tile, to.x, to.y, to.width, to.height);
        if (!sheet) continue;

        // Every tile fills its sprite, so pictures of one atlas show at one size whatever their tiles'
        // sizes; on a shape it fills the shape's middle, at a whole multiple so its pixels stay even.
        const bool onShape = !tile.shape.empty();
        const float room = onShape ? 0.66f : 1.0f;
        // The smaller ratio keeps the picture's proportions inside the sprite. A 16 x 16 tile in a
        // 64 x 64 sprite scales by 4; on a shape it gets 2.64, floored to 2, and is drawn 32 x 32
        // with 16 pixels round it. Scales below 1 are not floored, as that would give 0.
        float scale = std::min(room * to.width / tile.width, room * to.height / tile.height);
        if (onShape && scale >= 1.0f) scale = std::floor(scale);
        // A long thin tile scaled down could round to no width or height at all; one pixel is
        // kept.
        const int drawnW = std::max(1, static_cast<int>(tile.width * scale));
        const int drawnH = std::max(1, static_cast<int>(tile.height * scale));
        const int left = to.x + (to.width - drawnW) / 2;
        const int top = to.y + (to.height - drawnH) / 2;
        for (int y = 0; y < drawnH; ++y) {
            for (int x = 0; x < drawnW; ++x) {
                Uint32* target = PixelAt(image, left + x, top + y);
                if (scale >= 1.0f) {
                    // Nearest neighbour keeps the pixel art crisp.
                    const int sy = tile.y + std::min(tile.height - 1, static_cast<int>(y / scale));
                    // At a scale of 2, sprite columns 0 and 1 both read sheet column 0. The
                    // minimum holds the last column when the float division rounds up.
                    const int sx = tile.x + std::min(tile.width - 1, static_cast<int>(x / scale));
                    if (onShape) {
                        const auto* p = reinterpret_cast<const Uint8*>(PixelAt(sheet, sx, sy));
                        Blend(target, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
                    } else {
                        *target = *PixelAt(sheet, sx, sy);
                    }
                    continue;
                }
                // A larger picture drawn smaller: the mean of the sheet pixels under each sprite pixel.
                const int x0 = tile.x + static_cast<int>(x / scale);
                const int y0 = tile.y + static_cast<int>(y / scale);
                // At a scale of 0.5, sprite column 3 covers sheet columns 6 and 7. The range is
                // made at least one column wide, and it ends at the tile's edge so a neighbouring
                // tile on the sheet does not bleed in.
                const int x1 = std::min(tile.x + tile.width, std::max(x0 + 1, tile.x + static_cast<int>((x + 1) / scale)));
                const int y1 = std::min(tile.y + tile.height, std::max(y0 + 1, tile.y + static_cast<int>((y + 1) / scale)));
                Rgbaf sum;
                for (int sy = y0; sy < y1; ++sy) {
                    for (int sx = x0; sx < x1; ++sx) {
                        const auto* p = reinterpret_cast<const Uint8*>(PixelAt(sheet, sx, sy));
                        const float a = p[3] / 255.0f;
                        sum.r += p[0] / 255.0f * a;
                        sum.g += p[1] / 255.0f * a;
                        sum.b += p[2] / 255.0f * a;
                        sum.a += a;
                    }
                }
                // Clear sheet pixels count in the divisor but add no colour: two opaque and two
                // clear ones under a sprite pixel give the opaque ones' mean colour at alpha 0.5.
                const float n = static_cast<float>((x1 - x0) * (y1 - y0));
                if (sum.a > 0.0f) Blend(target, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n});
            }
        }
    }
    // One failed tile holds back all the atlases, including those whose tiles were drawn without
    // trouble.
    if (errors.size() != errorsBefore) return false;

    std::error_code ec;
    fs::create_directories(fs::path(outputFolder) / "Atlases", ec);
    if (ec) {
        errors.push_back("cannot make " + outputFolder + "/Atlases: " + ec.message());
        return false;
    }
    // Only atlases that a tile named are in the map, so others are not copied to the output
    // folder. A failure here ends the loop, but atlases written before it stay.
    for (const auto& [name, atlas] : atlases) {
        const fs::path base = fs::path(outputFolder) / "Atlases" / name;
        // Written whole and renamed, so a stopped build never leaves half an atlas.
        const std::string png = base.string() + ".png";
        if (IMG_SavePNG(atlas.image.get(), (png + ".part").c_str()) != 0) {
            errors.push_back("cannot write " + png + ": " + IMG_GetError());
            return false;
        }
        fs::rename(png + ".part", png, ec);
        std::ofstream json(base.string() + ".atlas.json", std::ios::binary | std::ios::trunc);
        // The text goes out as it was read, because cutting changes pixels and never a sprite's
        // rectangle.
        json << atlas.json;
        if (ec || !json) {
            errors.push_back("cannot write " + base.string());
            return false;
        }
    }
    return true;
}

}  // namespace quillfen::engine
