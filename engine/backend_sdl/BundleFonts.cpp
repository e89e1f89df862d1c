#include "engine/backend_sdl/BundleFonts.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <system_error>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleStorage.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"

namespace quillfen::engine {
namespace {

std::string HashHex(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::string ExtensionOf(std::string_view bytes) {
    if (bytes.substr(0, 4) == "ttcf") return ".ttc";
    if (bytes.substr(0, 4) == "OTTO") return ".otf";
    return ".ttf";
}

// The Simplified Chinese face of a collection, else the first.
int ChooseFace(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) return 0;
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), 16, 0);
    if (!first) return 0;
    const long faces = TTF_FontFaces(first);
    TTF_CloseFont(first);
    for (long i = 0; i < faces && i < 64; ++i) {
        TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 16, i);
        if (!f) continue;
        const char* family = TTF_FontFaceFamilyName(f);
        const bool simplified = family && std::string_view(family).ends_with(" SC");
        TTF_CloseFont(f);
        if (simplified) return static_cast<int>(i);
    }
    return 0;
}

bool RegisterOne(std::string_view path, const BundleStorage& storage, const std::filesystem::path& cacheDir) {
    const std::string resource(path);
    const std::shared_ptr<const Bundle> bundle = storage.Open(BundleNaming::BundleNameOfPath(resource));
    if (!bundle) {
        Log::Error("render", "font " + resource + " is not in the bundles; texts in it cannot be drawn");
        return false;
    }
    const std::string assetName(BundleNaming::AssetNameOfPath(resource));
    const std::optional<Asset> asset = bundle->Load(assetName, AssetKind::Font);
    if (!asset) {
        Log::Error("render", "bundle of " + resource + " holds no font");
        return false;
    }
    const std::string_view bytes = asset->Text();
    const std::string stem = assetName + "-";
    const std::filesystem::path file = cacheDir / (stem + HashHex(bytes) + ExtensionOf(bytes));
    std::error_code ec;
    std::filesystem::create_directories(cacheDir, ec);
    if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) != bytes.size()) {
        std::string error;
        if (!AtomicFile::Write(file, bytes, &error)) {
            Log::Error("render", "font " + resource + " could not be written to " + file.string() + ": " + error);
            return false;
        }
        // Older copies of this font are of no more use.
        for (const auto& entry : std::filesystem::directory_iterator(cacheDir, ec)) {
            const std::string name = entry.path().filename().string();
            if (entry.path() != file && name.starts_with(stem)) std::filesystem::remove(entry.path(), ec);
        }
    }
    const int face = ExtensionOf(bytes) == ".ttc" ? ChooseFace(file.string()) : 0;
    return FontRegistry::Register(resource, file.string(), face);
}

}  // namespace

int BundleFonts::Register(const std::string& bundleRoot, const std::filesystem::path& cacheDir) {
    const BundleStorage storage(bundleRoot);
    int registered = 0;
    registered += RegisterOne(kChinese, storage, cacheDir) ? 1 : 0;
    if (RegisterOne(kLatin, storage, cacheDir)) {
        ++registered;
        FontRegistry::SetFallback(std::string(kLatin));
    }
    return registered;
}

}  // namespace quillfen::engine
