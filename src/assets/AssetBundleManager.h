// AssetBundleManager: loads every asset of the game by resource path
// ("Prefab/UI/StartUI", "Audio/UI_Purchase", "Config/RoleCfg") from the bundle
// of that path ("assets.resources.prefab.ui.startui.ab"), together with the
// bundles the build's manifest says it depends on. Open bundles are kept in a
// table with a reference count; callers hand their reference back with
// UnloadBundle. The asynchronous forms read files between frames on the same
// tables; `pendingReads` marks the reads in flight so that a release or a
// dependency step never closes or reads a bundle that is still arriving.
//
// A manager singleton started second by the app's root object (Init reads the
// manifest, pumps the asynchronous reads from the frame loop and becomes the
// table store's text source). The class-wide operations go to Instance();
// tests make their own instance on a folder of their own and use the
// instance operations. Main thread only.
//
// A small bundle closed by its last release is kept, with its parsed templates,
// for its next open (a battle's effects close with the battle and the next battle
// opens them again): the next open takes it back without reading the file while
// the file's stamp (inode, size, modification and change times) is the one it had
// when it was read. At most kKeptTotalBytes of such files are kept, the longest
// kept going first; Reset forgets them. The inert node templates the pools copy
// from (LoadTemplate) stay with their record the same way.
//
// Resource paths come from data (table cells, prefab properties), so a path
// that is not a plain relative path (IsSafeResourcePath: no "..", "\", ":",
// leading "/" ...) is refused with an error before it comes near a file name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/LoadedBundle.h"
#include "core/ManagerSingleton.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/BundleRequest.h"
#include "engine/assets/BundleStorage.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Node.h"

namespace quillfen {

class BundleConfigTextSource;

class AssetBundleManager : public ManagerSingleton<AssetBundleManager> {
public:
    // The kind of asset asked for: none for any kind; AssetKind::Manifest for the
    // start-up read of the manifest, which has no dependency step.
    using Kind = std::optional<engine::AssetKind>;
    using BundlePtr = std::shared_ptr<const engine::Bundle>;
    using NodeCallback = std::function<void(engine::Node::Ptr)>;
    using AssetCallback = std::function<void(std::optional<engine::Asset>)>;
    using BundleCallback = std::function<void(BundlePtr)>;

    static constexpr std::string_view kChannel = "assets";
    // A closed bundle file up to this size is kept for its next open, up to the total.
    static constexpr std::uint64_t kKeptBundleMaxBytes = 64 * 1024;
    static constexpr std::uint64_t kKeptTotalBytes = 1024 * 1024;
    static constexpr std::string_view kNoManifestError =
        "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

    // On the game's bundle folder (AssetBundlePaths::GetBundleRoot()).
    AssetBundleManager();
    // On a bundle folder of the caller's choice (tests, tools).
    explicit AssetBundleManager(std::string bundleRoot);
    ~AssetBundleManager() override;
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // Reads the manifest (recorded like any bundle, never released), pumps the
    // asynchronous reads from the frame loop and becomes the text source of the
    // table store ("Config/<RowType>" from its bundle), which forgets the tables
    // it had.
    void Init(engine::Node& host) override;

    // --- class-wide operations, on Instance() ---
    // The asset named by the path's last segment, or none.
    static std::optional<engine::Asset> LoadAsset(std::string_view path);
    // The prefab template of the path, parsed once while its bundle is open; null
    // when the asset is missing or is not a prefab.
    static std::shared_ptr<const engine::Prefab> LoadPrefab(std::string_view path);
    // A new free-standing copy of the path's prefab (the caller parents it), or null.
    static engine::Node::Ptr InstantiateAsset(std::string_view path);
    // The node to make copies of the path's prefab from (Node::Clone), taking one reference of its
    // bundle as LoadPrefab does; null when there is no prefab. It is made once while the bundle's
    // record lives (and kept with it when the closed bundle is kept) and is shared: inactive, never
    // to be enabled or changed, its animators out of the animation system (a copy's animators
    // register when the copy is made), so a kept template leaves nothing registered.
    static std::shared_ptr<const engine::Node> LoadTemplate(std::string_view path);
    // Drops one reference of the path's bundle (closing it at 0) and releases its dependencies.
    static void UnloadBundle(std::string_view path, bool unloadAll);
    // InstantiateAsset read between frames; onDone gets the copy or null, once.
    static void InstantiateAsync(std::string_view path, NodeCallback onDone);

    // --- instance operations ---
    static std::string ToBundleName(std::string_view name);
    // The record when the bundle is loaded with its dependencies, else null.
    LoadedBundle* FindLoaded(std::string_view bundleName);
    // `name` is a bundle name or "assets.resources." + path. Null when it cannot be read.
    BundlePtr LoadBundle(std::string_view name, Kind kind = std::nullopt);
    void LoadDependencies(std::string_view bundleName, Kind kind = std::nullopt);
    std::optional<engine::Asset> LoadAssetFromBundle(std::string_view name, std::string_view assetName,
                                                     Kind kind = std::nullopt);
    std::optional<engine::Asset> LoadPathAsset(std::string_view path, std::string_view assetName,
                                               Kind kind = std::nullopt);
    std::shared_ptr<const engine::Prefab> LoadPathPrefab(std::string_view path, std::string_view assetName);
    engine::Node::Ptr InstantiatePathAsset(std::string_view path, std::string_view assetName);
    std::shared_ptr<const engine::Node> LoadPathTemplate(std::string_view path, std::string_view assetName);
    void ReleaseBundle(std::string_view name, bool unloadAll);
    bool DropReference(std::string_view bundleName, bool unloadAll);
    void ReleaseDependencies(std::string_view bundleName, bool unloadAll);

    // Asynchronous forms: callbacks run on the main thread, from the storage's pump.
    void InstantiatePathAssetAsync(std::string_view path, std::string_view assetName, NodeCallback onDone);
    // The named asset of the path's bundle ("assets.resources." + path), of any kind unless one is asked for;
    // onDone gets it, or none (also at once for a path that is refused).
    void LoadPathAssetAsync(std::string_view path, std::string_view assetName, AssetCallback onDone,
                            Kind kind = std::nullopt);
    void LoadAssetFromBundleAsync(std::string_view name, std::string_view assetName, AssetCallback onDone,
                                  Kind kind = std::nullopt);
    void LoadBundleAsync(std::string_view name, BundleCallback onDone, Kind kind = std::nullopt);
    void LoadDependenciesAsync(std::string_view bundleName, std::function<void(bool)> onDone, Kind kind = std::nullopt);

    // --- state, for the table store's source and for tests ---
    bool HasManifest() const { return manifest_.has_value(); }
    // The record of the bundle, whether or not its dependencies are loaded.
    const LoadedBundle* Record(std::string_view bundleName) const;
    // Test seam: the loader tests read the open bundles, their counts, pending reads, the kept cache and the templates made.
    // The record's count, or none when the bundle is closed.
    std::optional<std::int32_t> RefCount(std::string_view bundleName) const;
    std::vector<std::string> LoadedBundleNames() const;
    bool IsReadPending(std::string_view bundleName) const { return pendingReads_.contains(bundleName); }
    bool HasDependencyList(std::string_view bundleName) const { return dependencyLists_.contains(bundleName); }
    // Closed bundles kept for their next open, and their files' bytes.
    std::size_t KeptBundleCount() const { return keptBundles_.size(); }
    std::uint64_t KeptBundleBytes() const { return keptBytes_; }
    // Inert templates made (LoadTemplate) since this loader was made or Reset.
    std::size_t TemplatesMade() const { return templatesMade_; }

    engine::BundleStorage& Storage() { return *storage_; }
    // Forgets the manifest, every open bundle and every read in flight, and
    // reads from another folder from now on; Init then reads its manifest.
    // For tests of code that goes through the class-wide operations.
    void Reset(std::string bundleRoot);

private:
    // One asynchronous file read of a bundle, from its start to the end of its dependency step.
    struct BundleRead {
        std::string bundleName;
        BundleCallback onDone;
        bool recorded = false;  // this read made the record; its dependency step runs
    };
    using NameLists = std::map<std::string, std::vector<std::string>, std::less<>>;

    // The path is fit to become part of a file name; logs an error when not.
    static bool CheckPath(std::string_view path);
    // Opens the file (or takes back the kept record of the unchanged file) and records
    // it with a count of 1 (no dependency step).
    LoadedBundle* OpenAndRecord(const std::string& bundleName);
    using BundleTable = std::map<std::string, LoadedBundle, std::less<>>;
    // Keeps a record whose count fell to 0 for the bundle's next open, when it is small enough. Records move
    // between the open and the kept table as the tables' own nodes, so neither allocates nor copies a name.
    void Keep(BundleTable::node_type closed);
    // LoadBundle of a name that is a bundle name already.
    BundlePtr LoadNamedBundle(const std::string& bundleName, Kind kind);
    void OnBundleRead(const std::shared_ptr<BundleRead>& read, BundlePtr bundle, Kind kind);
    void SettleRead(const std::string& bundleName, const BundleCallback& onDone);
    std::shared_ptr<const engine::Prefab> PrefabOf(const std::string& bundleName, const engine::Asset& asset,
                                                   std::string_view path);

    // Fields in the order the tables are described: manifest, dependency lists,
    // open bundles, reads in flight.
    std::optional<engine::AssetManifest> manifest_;
    NameLists dependencyLists_;
    BundleTable loadedBundles_;
    std::map<std::string, std::vector<std::shared_ptr<BundleRead>>, std::less<>> pendingReads_;
    // Closed bundles kept for their next open (each with the order it was kept in).
    BundleTable keptBundles_;
    std::uint64_t keptBytes_ = 0;
    std::uint64_t keptOrder_ = 0;
    std::size_t templatesMade_ = 0;
    // Installed in the table store by Init; detached when this loader goes away.
    std::shared_ptr<BundleConfigTextSource> configSource_;
    // Last, so that it goes first: reads still queued are dropped before the tables.
    std::unique_ptr<engine::BundleStorage> storage_;
};

}  // namespace quillfen
