#include "engine/backend_sdl/TileCutter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Decoded as 32-bit RGBA, whatever the file's own format.
Surface LoadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Uint32* PixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

bool ReadText(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = std::move(buffer).str();
    return true;
}

struct AtlasRect {
    int x, y, width, height;
};

// A sheet is named by its plain file name; the folder is the cutter's to choose.
bool IsPlainFileName(std::string_view name) {
    return BundleNaming::IsSafeResourcePath(name) && name.find('/') == std::string_view::npos;
}

}  // namespace

std::vector<TileLine> TileCutter::Parse(std::string_view text, std::string_view sourceName,
                                        std::vector<std::string>& errors) {
    std::vector<TileLine> tiles;
    std::set<std::string> seen;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const auto hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream fields(raw);
        std::vector<std::string> cells;
        for (std::string cell; fields >> cell;) cells.push_back(cell);
        if (cells.empty()) continue;
        const std::string where = std::string(sourceName) + ":" + std::to_string(number) + ": ";
        if (cells.size() != 6) {
            errors.push_back(where + "expected <Atlas>/<sprite> <sheet> <x> <y> <width> <height>");
            continue;
        }
        TileLine tile;
        tile.line = number;
        const auto slash = cells[0].find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == cells[0].size() ||
            cells[0].find('/', slash + 1) != std::string::npos || !BundleNaming::IsSafeResourcePath(cells[0])) {
            errors.push_back(where + "'" + cells[0] + "' is not a sprite path <Atlas>/<sprite>");
            continue;
        }
        tile.atlas = cells[0].substr(0, slash);
        tile.sprite = cells[0].substr(slash + 1);
        if (!IsPlainFileName(cells[1])) {
            errors.push_back(where + "'" + cells[1] + "' is not a plain sheet file name");
            continue;
        }
        tile.sheet = cells[1];
        int* targets[] = {&tile.x, &tile.y, &tile.width, &tile.height};
        bool numbersOk = true;
        for (int i = 0; i < 4; ++i) {
            const std::string& cell = cells[2 + i];
            std::size_t used = 0;
            long value = -1;
            try {
                value = std::stol(cell, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != cell.size() || value < 0 || value > 16384 || (i >= 2 && value == 0)) {
                errors.push_back(where + "'" + cell + "' is not a " + (i >= 2 ? "positive size" : "pixel position"));
                numbersOk = false;
                break;
            }
            *targets[i] = static_cast<int>(value);
        }
        if (!numbersOk) continue;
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

        auto sheetIt = sheets.find(tile.sheet);
        if (sheetIt == sheets.end()) {
            const std::string path = (fs::path(sheetFolder) / tile.sheet).string();
            Surface sheet = LoadRgba(path);
            if (!sheet) {
                errors.push_back(where + "sheet " + path + " does not load: " + IMG_GetError());
                continue;
            }
            sheetIt = sheets.emplace(tile.sheet, std::move(sheet)).first;
        }
        SDL_Surface* sheet = sheetIt->second.get();
        if (tile.x + tile.width > sheet->w || tile.y + tile.height > sheet->h) {
            errors.push_back(where + "the tile's rectangle is outside " + tile.sheet + " (" + std::to_string(sheet->w) +
                             " x " + std::to_string(sheet->h) + ")");
            continue;
        }

        // Nearest neighbour keeps the pixel art crisp; every tile fills its sprite, so pictures of one
        // atlas show at one size whatever their tiles' sizes.
        const float scale =
            std::min(static_cast<float>(to.width) / tile.width, static_cast<float>(to.height) / tile.height);
        const int drawnW = std::max(1, static_cast<int>(tile.width * scale));
        const int drawnH = std::max(1, static_cast<int>(tile.height * scale));
        const int left = to.x + (to.width - drawnW) / 2;
        const int top = to.y + (to.height - drawnH) / 2;
        SDL_Surface* image = atlas.image.get();
        for (int y = to.y; y < to.y + to.height; ++y) {
            for (int x = to.x; x < to.x + to.width; ++x) *PixelAt(image, x, y) = 0;
        }
        for (int y = 0; y < drawnH; ++y) {
            const int sy = tile.y + std::min(tile.height - 1, static_cast<int>(y / scale));
            for (int x = 0; x < drawnW; ++x) {
                const int sx = tile.x + std::min(tile.width - 1, static_cast<int>(x / scale));
                *PixelAt(image, left + x, top + y) = *PixelAt(sheet, sx, sy);
            }
        }
    }
    if (errors.size() != errorsBefore) return false;

    std::error_code ec;
    fs::create_directories(fs::path(outputFolder) / "Atlases", ec);
    if (ec) {
        errors.push_back("cannot make " + outputFolder + "/Atlases: " + ec.message());
        return false;
    }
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
        json << atlas.json;
        if (ec || !json) {
            errors.push_back("cannot write " + base.string());
            return false;
        }
    }
    return true;
}

}  // namespace quillfen::engine
