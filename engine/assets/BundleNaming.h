// The naming rules that tie a resource path ("Prefab/UI/StartUI") to its
// bundle file ("assets.resources.prefab.ui.startui.ab") and its asset name
// ("StartUI"). The packer writes bundles under these names and the game's
// loader asks for them the same way, so both call these functions.
#pragma once

#include <string>
#include <string_view>

namespace quillfen::engine {

class BundleNaming {
public:
    // The manifest bundle's file name and the name of its one asset.
    static constexpr std::string_view kManifestBundle = "AssetBundles";
    static constexpr std::string_view kManifestAsset = "AssetBundleManifest";
    // Every resource path's bundle name starts with this.
    static constexpr std::string_view kResourcePrefix = "assets.resources.";
    static constexpr std::string_view kBundleSuffix = ".ab";

    // "/" becomes "."; the exact name "AssetBundles" stays as it is; anything
    // else is lower-cased (ASCII) and gets ".ab" unless it already ends so.
    static std::string ToBundleName(std::string_view name);
    // ToBundleName("assets.resources." + path).
    static std::string BundleNameOfPath(std::string_view resourcePath);
    // The last "/"-separated segment, or the whole path without a "/".
    static std::string_view AssetNameOfPath(std::string_view resourcePath);

    // A resource path that may safely become part of a file name: not empty,
    // no empty segment, no "." or ".." segment, no "\", ":" or control bytes,
    // no leading or trailing "/".
    static bool IsSafeResourcePath(std::string_view resourcePath);
    // A bundle name that is a plain file name inside the bundle folder.
    static bool IsSafeBundleName(std::string_view bundleName);
};

}  // namespace quillfen::engine
