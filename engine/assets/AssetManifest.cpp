/*
 * Reads, builds and queries the graph of bundles and their dependencies, held in one map from
 * bundle name to direct dependencies. Load opens the file, FromBundle takes the manifest asset out
 * of it and Parse checks the text; a failure at any stage goes through Refuse, which logs it and
 * gives no manifest. The packer takes the other way, filling the map with SetBundle and writing it
 * with ToJson. Indirect dependencies are not stored but walked on request by AllDependencies.
 */
#include "engine/assets/AssetManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "assets";

// Logs the reason and returns the empty result, so that each check can refuse the manifest in a
// single statement.
std::optional<AssetManifest> Refuse(std::string_view source, const std::string& why) {
    Log::Error(kChannel, std::string("manifest ") + std::string(source) + ": " + why);
    return std::nullopt;
}

}  // namespace

std::optional<AssetManifest> AssetManifest::Load(const std::string& filePath) {
    auto bundle = Bundle::Open(filePath);
    if (!bundle) return Refuse(filePath, "the manifest bundle cannot be read");
    return FromBundle(*bundle);
}

std::optional<AssetManifest> AssetManifest::FromBundle(const Bundle& bundle) {
    auto asset = bundle.Load(BundleNaming::kManifestAsset, AssetKind::Manifest);
    if (!asset) return Refuse(bundle.SourceName(), "no asset \"AssetBundleManifest\"");
    return Parse(asset->Text(), bundle.SourceName());
}

std::optional<AssetManifest> AssetManifest::Parse(std::string_view json, std::string_view sourceName) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) return Refuse(sourceName, "not valid JSON");
    if (!root.is_object()) return Refuse(sourceName, "the top level is not an object");
    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || format->get<int>() != kFormat) {
        return Refuse(sourceName, "missing or unsupported \"format\" (expected " + std::to_string(kFormat) + ")");
    }
    const auto list = root.find("bundles");
    if (list == root.end() || !list->is_array()) return Refuse(sourceName, "no \"bundles\" array");

    AssetManifest manifest;
    // Dependencies wait here until every name is known, because a bundle may depend on one that is
    // listed after it.
    std::vector<std::pair<std::string, std::vector<std::string>>> pending;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const std::string where = "bundle " + std::to_string(i) + ": ";
        if (!item.is_object()) return Refuse(sourceName, where + "not an object");
        const auto name = item.find("name");
        if (name == item.end() || !name->is_string() || !BundleNaming::IsSafeBundleName(name->get<std::string>())) {
            return Refuse(sourceName, where + "missing or unsafe \"name\"");
        }
        std::vector<std::string> deps;
        if (const auto d = item.find("dependencies"); d != item.end()) {
            if (!d->is_array()) return Refuse(sourceName, where + "\"dependencies\" is not an array");
            for (const auto& dep : *d) {
                if (!dep.is_string()) return Refuse(sourceName, where + "a dependency is not a string");
                deps.push_back(dep.get<std::string>());
            }
        }
        if (manifest.bundles_.contains(name->get<std::string>())) {
            return Refuse(sourceName, "bundle '" + name->get<std::string>() + "' is listed twice");
        }
        // The name is registered with an empty list now, which lets the second loop tell known
        // bundles from unknown ones.
        manifest.bundles_[name->get<std::string>()] = {};
        pending.emplace_back(name->get<std::string>(), std::move(deps));
    }
    for (auto& [name, deps] : pending) {
        std::vector<std::string> kept;
        for (auto& dep : deps) {
            if (!manifest.bundles_.contains(dep)) {
                Log::Error(kChannel, std::string("manifest ") + std::string(sourceName) + ": bundle '" + name +
                                         "' depends on unknown bundle '" + dep + "'; dependency dropped");
                continue;
            }
            // A bundle naming itself or repeating a dependency is tidied without a log entry. If A
            // lists B, A, B and an unlisted X, it keeps only B, and only X is logged.
            if (dep == name || std::find(kept.begin(), kept.end(), dep) != kept.end()) continue;
            kept.push_back(std::move(dep));
        }
        manifest.bundles_[name] = std::move(kept);
    }
    return manifest;
}

// The list is stored as given. Unlike Parse, this does not drop unknown, repeated or
// self-referring names, so the caller must pass a clean list.
void AssetManifest::SetBundle(const std::string& bundleName, std::vector<std::string> directDependencies) {
    bundles_[bundleName] = std::move(directDependencies);
}

// The map iterates in name order, so the same content gives the same text whatever the order of
// the SetBundle calls. The packer needs that to recognise an unchanged manifest.
std::string AssetManifest::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, deps] : bundles_) {
        list.push_back({{"name", name}, {"dependencies", deps}});
    }
    return nlohmann::json{{"format", kFormat}, {"bundles", std::move(list)}}.dump(1);
}

bool AssetManifest::Contains(std::string_view bundleName) const {
    return bundles_.find(bundleName) != bundles_.end();
}

std::vector<std::string> AssetManifest::BundleNames() const {
    std::vector<std::string> out;
    out.reserve(bundles_.size());
    for (const auto& [name, deps] : bundles_) out.push_back(name);
    return out;
}

const std::vector<std::string>& AssetManifest::DirectDependencies(std::string_view bundleName) const {
    // The shared empty list is static because the function returns a reference. An unknown bundle
    // therefore looks like one without dependencies; Contains tells them apart.
    static const std::vector<std::string> kNone;
    const auto it = bundles_.find(bundleName);
    return it == bundles_.end() ? kNone : it->second;
}

std::vector<std::string> AssetManifest::AllDependencies(std::string_view bundleName) const {
    std::vector<std::string> out;
    const std::vector<std::string>& direct = DirectDependencies(bundleName);
    // Most bundles (a battle's effects among them, opened again by every battle) depend on nothing.
    if (direct.empty()) return out;
    // Starting with the bundle itself in the set keeps it out of the result, even when a cycle
    // leads back to it.
    std::set<std::string, std::less<>> seen{std::string(bundleName)};
    // An explicit stack: a long chain of dependencies must not exhaust the call stack.
    std::vector<std::pair<const std::vector<std::string>*, std::size_t>> stack{{&direct, 0}};
    while (!stack.empty()) {
        // Each stack entry is a list and the index of its next item. With A on B and C, B on D,
        // and D on A, the result is B, D, C: D's link to A is already seen, and the walk returns
        // to A's list for C.
        auto& [deps, next] = stack.back();
        if (next >= deps->size()) {
            stack.pop_back();
            continue;
        }
        // The index must advance before emplace_back below, which can move the stack's storage and
        // leave next dangling. The name itself lies in the manifest's map, so dep stays valid.
        const std::string& dep = (*deps)[next++];
        if (!seen.insert(dep).second) continue;
        out.push_back(dep);
        stack.emplace_back(&DirectDependencies(dep), 0);
    }
    return out;
}

}  // namespace quillfen::engine
