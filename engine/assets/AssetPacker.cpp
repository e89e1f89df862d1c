/*
 * Packs a folder of source files into bundles plus a manifest of their dependencies. Pack first
 * maps each file to a resource path and a bundle, then reads and checks all sources in memory, and
 * then derives dependencies from the strings inside prefabs. Only when no error has been logged up
 * to that point does it write bundles, remove stale ones and write the manifest. A log sink counts
 * errors for the whole run, so helpers report a problem by logging it, and Pack can go on and show
 * several problems at once.
 */
#include "engine/assets/AssetPacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"

namespace quillfen::engine {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kChannel = "pack";

// Changes only ASCII letters, independent of locale, and keeps the length. Classify relies on that
// when it applies suffix lengths to the original spelling.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

struct SourceFile {
    AssetKind kind;
    std::string file;
};

// The sources of one bundle: a single file, or an atlas description together with its texture. The
// addFile step in Pack enforces this.
struct BundleSource {
    std::string resourcePath;
    std::vector<SourceFile> files;
    // An empty string means that no file of this kind is present.
    std::string Find(AssetKind kind) const {
        for (const auto& f : files) {
            if (f.kind == kind) return f.file;
        }
        return {};
    }
};

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        Log::Error(kChannel, "cannot read " + path + ": " + ec.message());
        return std::nullopt;
    }
    // The size is checked before the buffer is allocated, so an oversized file is never loaded.
    if (size > BundleFormat::kMaxFileSize) {
        Log::Error(kChannel, path + " is larger than a bundle may be");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // The read also fails if the file has become shorter than the size taken above. An empty file
    // reads as an empty string, which is not a failure.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        Log::Error(kChannel, "cannot read " + path);
        return std::nullopt;
    }
    return bytes;
}

// Bundles are compared before writing so that an unchanged bundle keeps its file.
bool WriteIfChanged(const BundleWriter& writer, const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The whole serialized bundle is compared, and on a match the file is not touched, so its
        // modification time stays as it was.
        if (old == writer.Serialize()) return true;
    }
    return writer.WriteFile(path);
}

// Properties nest as deep as their JSON; the walk stops at a sane depth.
void CollectStrings(const nlohmann::json& value, std::vector<std::string>& out, int depth) {
    if (value.is_string()) {
        out.push_back(value.get<std::string>());
    } else if ((value.is_array() || value.is_object()) && depth < Prefab::kMaxDepth) {
        // Iterating a JSON object yields its values, so property names are not collected, only the
        // strings stored under them.
        for (const auto& item : value) CollectStrings(item, out, depth + 1);
    }
}

// Strings of every component's properties, in node order.
void CollectPrefabStrings(const nlohmann::json& node, std::vector<std::string>& out, int depth) {
    // A node that is not an object adds nothing, which also covers a prefab text without a root.
    if (!node.is_object() || depth > Prefab::kMaxDepth) return;
    if (const auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (c.is_object() && c.contains("properties")) CollectStrings(c["properties"], out, 0);
        }
    }
    // Children come after the node's own components. This order carries through to the dependency
    // order in the manifest.
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) CollectPrefabStrings(child, out, depth + 1);
    }
}

// Tells whether an asset of this kind counts as a dependency when a prefab names it. Text and
// plain bytes do not, so a property that happens to equal a table's path adds no dependency.
bool HasDependencies(AssetKind kind) {
    return kind == AssetKind::Prefab || kind == AssetKind::SpriteAtlas || kind == AssetKind::Texture ||
           kind == AssetKind::Font || kind == AssetKind::AudioClip;
}

}  // namespace

AssetKind AssetPacker::KindOfFile(std::string_view fileName) {
    const std::string name = Lower(fileName);
    // The double endings must be tested before the plain extension, or "Hero.prefab.json" would be
    // taken as Text because of its ".json".
    if (name.ends_with(".prefab.json")) return AssetKind::Prefab;
    if (name.ends_with(".atlas.json")) return AssetKind::SpriteAtlas;
    const auto dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    if (ext == ".txt" || ext == ".json" || ext == ".xml" || ext == ".csv") return AssetKind::Text;
    if (ext == ".png") return AssetKind::Texture;
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") return AssetKind::Font;
    if (ext == ".wav" || ext == ".ogg") return AssetKind::AudioClip;
    return AssetKind::Bytes;
}

// Splits a path into folder and file and removes the ending that decided the kind.
// "UI/Hero.prefab.json" has a file part of 16 characters; less 12 leaves "Hero", so the resource
// path is "UI/Hero". A plain file loses only its last extension: "notes.v2.txt" becomes
// "notes.v2".
std::optional<PackSource> AssetPacker::Classify(std::string_view relativePath) {
    const auto slash = relativePath.rfind('/');
    const std::string_view dir = slash == std::string_view::npos ? "" : relativePath.substr(0, slash + 1);
    const std::string_view file = slash == std::string_view::npos ? relativePath : relativePath.substr(slash + 1);
    const AssetKind kind = KindOfFile(file);
    const std::string lower = Lower(file);
    std::size_t stem = file.size();
    if (lower.ends_with(".prefab.json")) {
        stem -= 12;
    } else if (lower.ends_with(".atlas.json")) {
        stem -= 11;
    } else if (const auto dot = file.rfind('.'); dot != std::string_view::npos && dot > 0) {
        stem = dot;
    }
    std::string path = std::string(dir) + std::string(file.substr(0, stem));
    if (!BundleNaming::IsSafeResourcePath(path)) return std::nullopt;
    return PackSource{std::move(path), kind};
}

bool AssetPacker::Pack(const PackOptions& options) {
    // Every error logged while packing fails the pack, whoever logs it.
    int errors = 0;
    // The sink holds a reference to the local counter, so it must be gone before Pack returns. The
    // guard below removes it on every exit, and being declared after errors it is destroyed first.
    const int sink = Log::AddSink([&errors](const LogRecord& r) { errors += r.level == LogLevel::Error ? 1 : 0; });
    struct SinkGuard {
        int id;
        ~SinkGuard() { Log::RemoveSink(id); }
    } guard{sink};

    std::map<std::string, BundleSource> bundles;  // by bundle name
    auto addFile = [&](const std::string& resourcePath, AssetKind kind, const std::string& file) {
        const std::string bundleName = BundleNaming::BundleNameOfPath(resourcePath);
        auto& b = bundles[bundleName];
        // The first file sets the spelling of the path. A later file that reaches the same bundle
        // name with another spelling is refused, as the bundle can stand for only one path.
        if (b.resourcePath.empty()) b.resourcePath = resourcePath;
        if (b.resourcePath != resourcePath) {
            Log::Error(kChannel, file + ": resource path '" + resourcePath + "' and '" + b.resourcePath +
                                     "' differ only in case and would share bundle " + bundleName);
            return;
        }
        // An atlas is its rectangles plus its texture; any other pair collides.
        const bool atlasPair =
            b.files.size() == 1 && ((b.files[0].kind == AssetKind::SpriteAtlas && kind == AssetKind::Texture) ||
                                    (b.files[0].kind == AssetKind::Texture && kind == AssetKind::SpriteAtlas));
        // "Icons.atlas.json" and "Icons.png" may share a path in either order. A third file, or a
        // pair such as "Icons.png" and "Icons.txt", is an error.
        if (!b.files.empty() && !atlasPair) {
            Log::Error(kChannel, file + " and " + b.files[0].file + " both give resource path '" + resourcePath + "'");
            return;
        }
        b.files.push_back({kind, file});
    };

    std::error_code ec;
    const fs::path dataRoot(options.dataFolder);
    if (!fs::is_directory(dataRoot, ec)) {
        Log::Error(kChannel, "data folder " + options.dataFolder + " does not exist");
        return false;
    }
    if (!options.overlayFolder.empty() && !fs::is_directory(options.overlayFolder, ec)) {
        Log::Error(kChannel, "overlay folder " + options.overlayFolder + " does not exist");
        return false;
    }
    std::vector<fs::path> files;
    // The overloads with an error code keep a failing walk from throwing. An error ends the loop
    // and is logged after it, which fails the pack.
    for (auto it = fs::recursive_directory_iterator(dataRoot, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // Names starting with a dot are skipped. For a folder the recursion must be switched off
        // too, or its contents would still be visited.
        if (name.starts_with('.')) {
            if (it->is_directory(typeError)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    if (ec) Log::Error(kChannel, "cannot walk " + options.dataFolder + ": " + ec.message());
    // Directory order is unspecified. Sorting fixes which of two clashing files counts as the
    // first, and so keeps the messages the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string rel = f.lexically_relative(dataRoot).generic_string();
        // The build's own file for this folder is no content.
        if (rel == "CMakeLists.txt") continue;
        const auto source = Classify(rel);
        if (!source) {
            Log::Error(kChannel, f.string() + ": '" + rel + "' is not a safe resource path");
            continue;
        }
        std::string file = f.string();
        // An overlay file replaces only the content; path and kind still come from the file in the
        // data folder. A file that exists only in the overlay is not packed, because the walk
        // covers the data folder alone.
        if (!options.overlayFolder.empty()) {
            const fs::path replacement = fs::path(options.overlayFolder) / rel;
            std::error_code overlayError;
            if (fs::is_regular_file(replacement, overlayError)) file = replacement.string();
        }
        addFile(source->resourcePath, source->kind, file);
    }
    // Extra files bring their resource path with them, so it is checked here instead of by
    // Classify. They pass through addFile as well, so a clash with a file of the data folder is an
    // error.
    for (const auto& [path, file] : options.extraFiles) {
        if (!BundleNaming::IsSafeResourcePath(path)) {
            Log::Error(kChannel, "extra file " + file + ": '" + path + "' is not a safe resource path");
            continue;
        }
        addFile(path, KindOfFile(fs::path(file).filename().string()), file);
    }

    // Read and check every source before anything is written.
    struct Packed {
        BundleWriter writer;
        AssetKind mainKind = AssetKind::Bytes;
        // A copy of the prefab text, kept for the dependency pass because the bytes themselves are
        // moved into the writer.
        std::string prefabJson;
    };
    std::map<std::string, Packed> packed;
    std::map<std::string, AssetKind, std::less<>> kindOfPath;
    for (const auto& [bundleName, source] : bundles) {
        const std::string assetName(BundleNaming::AssetNameOfPath(source.resourcePath));
        Packed& p = packed[bundleName];
        const std::string rects = source.Find(AssetKind::SpriteAtlas);
        if (!rects.empty()) {
            const std::string png = source.Find(AssetKind::Texture);
            if (png.empty()) {
                Log::Error(kChannel, rects + ": atlas without its texture " + source.resourcePath + ".png");
                continue;
            }
            auto json = ReadFile(rects);
            auto image = ReadFile(png);
            if (!json || !image) continue;
            if (!SpriteAtlas::Parse(*json, *image, rects)) continue;
            // Both assets carry the same name and differ only in kind. They are moved from here,
            // so the parse above has to come first.
            p.writer.Add(assetName, AssetKind::SpriteAtlas, std::move(*json));
            p.writer.Add(assetName, AssetKind::Texture, std::move(*image));
            p.mainKind = AssetKind::SpriteAtlas;
        } else {
            // Without an atlas description there is exactly one file: addFile stores the first one
            // it gets for a bundle and accepts a second only to complete an atlas pair.
            const SourceFile& f = source.files.front();
            auto bytes = ReadFile(f.file);
            if (!bytes) continue;
            if (f.kind == AssetKind::Texture && !PngHeader::ReadSize(*bytes)) {
                Log::Error(kChannel, f.file + ": not a readable PNG");
                continue;
            }
            if (f.kind == AssetKind::Prefab) {
                if (!Prefab::Parse(*bytes, source.resourcePath)) continue;
                p.prefabJson = *bytes;
            }
            p.writer.Add(assetName, f.kind, std::move(*bytes));
            p.mainKind = f.kind;
        }
        // The key is the resource path as spelled, not the bundle name, because prefab properties
        // are compared with it below.
        kindOfPath[source.resourcePath] = p.mainKind;
    }

    AssetManifest manifest;
    // This is a separate pass because a prefab may name an asset whose bundle comes later in the
    // map, so kindOfPath has to be complete. Bundles that are not prefabs are entered with an
    // empty list, which lets the manifest name every bundle.
    for (auto& [bundleName, p] : packed) {
        std::vector<std::string> deps;
        if (p.mainKind == AssetKind::Prefab) {
            std::vector<std::string> strings;
            CollectPrefabStrings(nlohmann::json::parse(p.prefabJson, nullptr, false).value("root", nlohmann::json{}),
                                 strings, 0);
            for (const auto& s : strings) {
                std::string target;
                // A string is first tried as the full path of an asset. Otherwise the part before
                // its first slash is tried as an atlas: "Icons/sword" leads to "Atlases/Icons" if
                // that path is an atlas. Strings that match neither way are taken as ordinary
                // text.
                if (const auto k = kindOfPath.find(s); k != kindOfPath.end() && HasDependencies(k->second)) {
                    target = s;
                } else if (const auto slash = s.find('/'); slash != std::string::npos) {
                    const std::string atlas = "Atlases/" + s.substr(0, slash);
                    if (const auto a = kindOfPath.find(atlas);
                        a != kindOfPath.end() && a->second == AssetKind::SpriteAtlas) {
                        target = atlas;
                    }
                }
                if (target.empty()) continue;
                const std::string dep = BundleNaming::BundleNameOfPath(target);
                // The bundle itself and repeats are left out here, since SetBundle stores the list
                // unchecked. The order of first mention is kept.
                if (dep != bundleName && std::find(deps.begin(), deps.end(), dep) == deps.end()) deps.push_back(dep);
            }
        }
        manifest.SetBundle(bundleName, std::move(deps));
    }
    // Up to here nothing on disk has changed, so a failed pack leaves the previous output as it
    // was.
    if (errors > 0) {
        Log::Error(kChannel, "packing " + options.dataFolder + " failed; nothing written");
        return false;
    }

    const fs::path out(options.outputFolder);
    fs::create_directories(out, ec);
    if (ec) {
        Log::Error(kChannel, "cannot create " + options.outputFolder + ": " + ec.message());
        return false;
    }
    for (const auto& [bundleName, p] : packed) WriteIfChanged(p.writer, (out / bundleName).string());
    // Bundles of files that are gone would otherwise linger beside the new ones.
    for (const auto& entry : fs::directory_iterator(out, ec)) {
        const std::string name = entry.path().filename().string();
        // Only names with the resource prefix and one of these two endings may be deleted, so
        // other files in the output folder stay.
        const bool ours = name.starts_with(BundleNaming::kResourcePrefix) &&
                          (name.ends_with(BundleNaming::kBundleSuffix) || name.ends_with(".ab.tmp"));
        std::error_code typeError;
        if (ours && entry.is_regular_file(typeError) && !packed.contains(name)) fs::remove(entry.path(), typeError);
    }
    // The manifest is written last, so a run that stops among the bundles leaves the previous
    // manifest in place.
    BundleWriter manifestWriter;
    manifestWriter.Add(std::string(BundleNaming::kManifestAsset), AssetKind::Manifest, manifest.ToJson());
    WriteIfChanged(manifestWriter, (out / std::string(BundleNaming::kManifestBundle)).string());
    // The sink is still counting, so an error logged during writing fails the pack as well, though
    // some files may have been replaced by then.
    if (errors > 0) return false;
    Log::Info(kChannel, "packed " + std::to_string(packed.size()) + " bundles into " + options.outputFolder);
    return true;
}

}  // namespace quillfen::engine
