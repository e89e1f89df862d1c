// The build's manifest: every bundle the packer wrote and the bundles each one
// depends on directly. It travels as the asset "AssetBundleManifest" of the
// bundle file "AssetBundles" (a JSON text inside a checked bundle). Built by
// the packer; read once by the game's loader at start-up, which asks it for
// the full dependency list of a bundle.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen::engine {

class Bundle;

class AssetManifest {
public:
    static constexpr int kFormat = 1;

    // Reads the manifest bundle file; none (with an error logged) when the file
    // or its content is unreadable.
    static std::optional<AssetManifest> Load(const std::string& filePath);
    static std::optional<AssetManifest> FromBundle(const Bundle& bundle);
    // Parses the JSON text. A dependency on a bundle the manifest does not
    // list is logged and dropped; a broken structure refuses the manifest.
    static std::optional<AssetManifest> Parse(std::string_view json, std::string_view sourceName);

    // Adds or replaces a bundle with its direct dependencies (the packer).
    void SetBundle(const std::string& bundleName, std::vector<std::string> directDependencies);
    std::string ToJson() const;

    bool Contains(std::string_view bundleName) const;
    // Test seam: the packer tests list what a manifest names; the game asks by name.
    std::vector<std::string> BundleNames() const;

    // Direct dependencies in the order the packer wrote them; empty when unknown.
    const std::vector<std::string>& DirectDependencies(std::string_view bundleName) const;
    // Direct and indirect dependencies, depth first: each dependency is
    // followed by its own dependencies before the next one. No name twice, never
    // the bundle itself, and a cycle ends the walk where it closes.
    std::vector<std::string> AllDependencies(std::string_view bundleName) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> bundles_;
};

}  // namespace quillfen::engine
