#include "engine/backend_sdl/BundleFonts.h"

#include <SDL_ttf.h>

#include <memory>
#include <optional>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleStorage.h"
#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"

namespace quillfen::engine {
namespace {

// The Simplified Chinese face of a collection, else the first.
int ChooseFace(const FontRegistry::Entry& font) {
    if (!TTF_WasInit() && TTF_Init() != 0) return 0;
    const std::shared_ptr<TTF_Font> first = font.Open(16);
    if (!first) return 0;
    const long faces = TTF_FontFaces(first.get());
    for (long i = 0; i < faces && i < 64; ++i) {
        FontRegistry::Entry face = font;
        face.faceIndex = static_cast<int>(i);
        const std::shared_ptr<TTF_Font> f = face.Open(16);
        if (!f) continue;
        const char* family = TTF_FontFaceFamilyName(f.get());
        if (family && std::string_view(family).ends_with(" SC")) return static_cast<int>(i);
    }
    return 0;
}

bool RegisterOne(std::string_view path, const BundleStorage& storage) {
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
    // The font's bytes are kept in memory by the registry: no copy on disk, so no folder that cannot be
    // written leaves the game without text. The font's alone: the rest of its bundle goes.
    auto holder = std::make_shared<const std::string>(asset->Text());
    FontRegistry::Entry font{resource + " of the bundles in " + storage.Root(), 0, holder, *holder};
    if (asset->Text().substr(0, 4) == "ttcf") font.faceIndex = ChooseFace(font);
    return FontRegistry::RegisterBytes(resource, font.holder, font.bytes, font.path, font.faceIndex);
}

}  // namespace

int BundleFonts::Register(const std::string& bundleRoot) {
    const BundleStorage storage(bundleRoot);
    int registered = 0;
    registered += RegisterOne(kChinese, storage) ? 1 : 0;
    if (RegisterOne(kLatin, storage)) {
        ++registered;
        FontRegistry::SetFallback(std::string(kLatin));
    }
    return registered;
}

}  // namespace quillfen::engine
