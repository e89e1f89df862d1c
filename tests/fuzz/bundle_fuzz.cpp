// A bundle file's bytes, as the bundle storage reads them, and then what the game
// reads out of an opened bundle: every entry's bytes and text, every atlas with its
// texture, every texture's size and the manifest. A mutated file almost never keeps
// its checksum, so the checksum is written afresh over the mutated bytes first (when
// the header is there); the reader's own checksum test is still reached by the
// inputs that are shorter than a header or of another size than they say.
#include <set>
#include <string>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleNaming.h"
#include "engine/assets/PngHeader.h"
#include "engine/assets/SpriteAtlas.h"
#include "fuzz/FuzzSupport.h"

using namespace quillfen;

namespace {

// The CRC-32 field sits at offset 24 of the header and covers every byte after it.
void FixChecksum(std::string& bytes) {
    if (bytes.size() < engine::BundleFormat::kHeaderSize) return;
    const std::uint32_t crc =
        engine::BundleFormat::Crc32(std::string_view(bytes).substr(engine::BundleFormat::kHeaderSize));
    std::string field;
    engine::BundleFormat::PutU32(field, crc);
    bytes.replace(24, 4, field);
}

void ReadEverything(const engine::Bundle& bundle) {
    std::set<std::string> atlases;
    for (const engine::BundleEntry& entry : bundle.Entries()) {
        const std::optional<engine::Asset> asset = bundle.Load(entry.name, entry.kind);
        if (!asset) continue;
        (void)asset->CopyBytes();
        switch (entry.kind) {
            case engine::AssetKind::SpriteAtlas:
                atlases.insert(entry.name);
                break;
            case engine::AssetKind::Texture:
                (void)engine::PngHeader::ReadSize(asset->Text());
                break;
            default:
                break;
        }
    }
    (void)bundle.ReadText(bundle.Entries().empty() ? std::string() : bundle.Entries().front().name);
    for (const std::string& name : atlases) {
        if (const auto atlas = engine::SpriteAtlas::FromBundle(bundle, name)) {
            for (const engine::SpriteRect& sprite : atlas->Sprites()) (void)atlas->Find(sprite.name);
        }
    }
    if (bundle.FindEntry(engine::BundleNaming::kManifestAsset, engine::AssetKind::Manifest)) {
        if (const auto manifest = engine::AssetManifest::FromBundle(bundle)) {
            for (const std::string& name : manifest->BundleNames()) (void)manifest->AllDependencies(name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(fuzz::Bytes(data, size));
    // The last byte picks whether the checksum is mended: most inputs get past it,
    // one in eight keeps testing the reader's refusal of a wrong one.
    if (size > 0 && (data[size - 1] & 0x7) != 0) FixChecksum(bytes);
    if (const auto bundle = engine::Bundle::Parse(std::move(bytes), "fuzz.ab")) ReadEverything(*bundle);
    return 0;
}
