// The build step that turns the data folder into the bundle folder: every file
// becomes the asset of the bundle of its resource path, and the manifest lists
// each bundle with the bundles it depends on. Run by the quillfen-pack tool
// (and by tests on temporary folders).
//
// Resource path: the file's path under the data folder without its extension;
// ".prefab.json" and ".atlas.json" count as one extension each
// ("Prefab/UI/StartUI.prefab.json" is "Prefab/UI/StartUI"). Kind by extension:
// .txt .json .xml .csv text; .prefab.json prefab; .atlas.json sprite rects and
// the .png of the same name its texture (one bundle); other .png texture;
// .ttf .otf .ttc font; .wav .ogg audio clip; anything else bytes.
//
// Dependencies: only prefabs have them. A string anywhere in a component's
// properties that is the resource path of a packed prefab, atlas, texture,
// font or clip, or a sprite path "<atlas>/<sprite>" of a packed atlas
// "Atlases/<atlas>", makes the prefab's bundle depend on that bundle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace quillfen::engine {

struct PackSource {
    std::string resourcePath;
    AssetKind kind;
};

struct PackOptions {
    std::string dataFolder;
    std::string outputFolder;
    // Files from outside the data folder: resource path and file (the fonts).
    std::vector<std::pair<std::string, std::string>> extraFiles;
    // When set, a file here takes the place of the data folder's file at the
    // same relative path (the atlases drawn from tile sheets at build time).
    std::string overlayFolder{};
};

class AssetPacker {
public:
    // The resource path and kind of a path relative to the data folder ("/"
    // separators), or none for a path that is not safe as a resource path.
    static std::optional<PackSource> Classify(std::string_view relativePath);
    // The kind of a file name by its extension.
    static AssetKind KindOfFile(std::string_view fileName);

    // Packs and writes everything; false when any error was logged, in which
    // case the manifest is not written.
    static bool Pack(const PackOptions& options);
};

}  // namespace quillfen::engine
