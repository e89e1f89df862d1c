#include "assets/AssetBundleManager.h"

#include <algorithm>
#include <utility>

#include "assets/AssetBundlePaths.h"
#include "assets/BundleConfigTextSource.h"
#include "core/ConfigTables.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/FrameTasks.h"
#include "engine/core/Log.h"

namespace quillfen {

using engine::Asset;
using engine::AssetKind;
using engine::BundleNaming;
using engine::Log;

namespace {

std::string PathBundleName(std::string_view path) {
    return std::string(BundleNaming::kResourcePrefix) + std::string(path);
}

}  // namespace

AssetBundleManager::AssetBundleManager() : AssetBundleManager(AssetBundlePaths::GetBundleRoot()) {}

AssetBundleManager::AssetBundleManager(std::string bundleRoot)
    : storage_(std::make_unique<engine::BundleStorage>(std::move(bundleRoot))) {
    // Makes the frame task list before this manager is complete, so that at exit
    // it is destroyed after the process-wide loader, whose storage leaves it then.
    engine::FrameTasks::Remove(0);
}

AssetBundleManager::~AssetBundleManager() {
    // The store may still hold the source; it must not reach a loader that is gone.
    if (configSource_) configSource_->Detach();
}

void AssetBundleManager::Init(engine::Node& /*host*/) {
    const auto asset =
        LoadAssetFromBundle(BundleNaming::kManifestBundle, BundleNaming::kManifestAsset, AssetKind::Manifest);
    if (asset) {
        manifest_ = engine::AssetManifest::Parse(asset->Text(), BundleNaming::kManifestBundle);
    }
    if (!manifest_) {
        // The game goes on without dependencies; every bundle read says so.
        Log::Error(kChannel, "the bundle manifest could not be read from " + storage_->Root());
    }
    storage_->AttachToFrameLoop();
    if (configSource_) configSource_->Detach();
    configSource_ = std::make_shared<BundleConfigTextSource>(*this);
    ConfigTables::SetSource(configSource_);
}

void AssetBundleManager::Reset(std::string bundleRoot) {
    // The old storage goes first, dropping its queued reads, so no completion reaches the new tables.
    storage_ = std::make_unique<engine::BundleStorage>(std::move(bundleRoot));
    manifest_.reset();
    dependencyLists_.clear();
    loadedBundles_.clear();
    pendingReads_.clear();
    keptBundles_.clear();
    keptBytes_ = 0;
    templatesMade_ = 0;
}

// --- class-wide ---

std::optional<Asset> AssetBundleManager::LoadAsset(std::string_view path) {
    return Instance().LoadPathAsset(path, BundleNaming::AssetNameOfPath(path));
}

std::shared_ptr<const engine::Prefab> AssetBundleManager::LoadPrefab(std::string_view path) {
    return Instance().LoadPathPrefab(path, BundleNaming::AssetNameOfPath(path));
}

engine::Node::Ptr AssetBundleManager::InstantiateAsset(std::string_view path) {
    return Instance().InstantiatePathAsset(path, BundleNaming::AssetNameOfPath(path));
}

std::shared_ptr<const engine::Node> AssetBundleManager::LoadTemplate(std::string_view path) {
    return Instance().LoadPathTemplate(path, BundleNaming::AssetNameOfPath(path));
}

void AssetBundleManager::UnloadBundle(std::string_view path, bool unloadAll) {
    // A path that can never have been loaded releases nothing and says nothing.
    if (!BundleNaming::IsSafeResourcePath(path)) return;
    Instance().ReleaseBundle(PathBundleName(path), unloadAll);
}

void AssetBundleManager::InstantiateAsync(std::string_view path, NodeCallback onDone) {
    Instance().InstantiatePathAssetAsync(path, BundleNaming::AssetNameOfPath(path), std::move(onDone));
}

// --- naming and lookup ---

std::string AssetBundleManager::ToBundleName(std::string_view name) {
    return BundleNaming::ToBundleName(name);
}

bool AssetBundleManager::CheckPath(std::string_view path) {
    if (BundleNaming::IsSafeResourcePath(path)) return true;
    Log::Error(kChannel, "refused the resource path \"" + std::string(path) +
                             "\": a path is relative, without \"..\", \"\\\", \":\" or control characters");
    return false;
}

LoadedBundle* AssetBundleManager::FindLoaded(std::string_view bundleName) {
    if (bundleName.empty()) {
        Log::Error(kChannel, "ab name error");
        return nullptr;
    }
    const auto found = loadedBundles_.find(bundleName);
    if (found == loadedBundles_.end()) return nullptr;
    const auto list = dependencyLists_.find(bundleName);
    if (list == dependencyLists_.end()) return &found->second;
    for (const std::string& dependency : list->second) {
        if (!loadedBundles_.contains(dependency)) return nullptr;
    }
    return &found->second;
}

const LoadedBundle* AssetBundleManager::Record(std::string_view bundleName) const {
    const auto found = loadedBundles_.find(bundleName);
    return found == loadedBundles_.end() ? nullptr : &found->second;
}

std::optional<std::int32_t> AssetBundleManager::RefCount(std::string_view bundleName) const {
    const LoadedBundle* record = Record(bundleName);
    if (!record) return std::nullopt;
    return record->refCount;
}

std::vector<std::string> AssetBundleManager::LoadedBundleNames() const {
    std::vector<std::string> names;
    names.reserve(loadedBundles_.size());
    for (const auto& [name, record] : loadedBundles_) names.push_back(name);
    return names;
}

// --- synchronous loads ---

LoadedBundle* AssetBundleManager::OpenAndRecord(const std::string& bundleName) {
    // Stamped before the read: a file changed while it is read gets a stamp that no later state has.
    std::optional<engine::BundleFileStamp> stamp = storage_->StampOf(bundleName);
    if (auto kept = keptBundles_.find(bundleName); kept != keptBundles_.end()) {
        BundleTable::node_type record = keptBundles_.extract(kept);
        keptBytes_ -= record.mapped().stamp ? record.mapped().stamp->size : 0;
        if (stamp && record.mapped().stamp == stamp) {
            record.mapped().refCount = 1;
            auto placed = loadedBundles_.insert(std::move(record));
            if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
            return &placed.position->second;
        }
    }
    BundlePtr bundle = storage_->Open(bundleName);
    if (!bundle) return nullptr;  // not recorded: a later load tries the file again
    auto [it, added] = loadedBundles_.emplace(bundleName, LoadedBundle(std::move(bundle)));
    it->second.refCount = 1;
    it->second.stamp = stamp;
    return &it->second;
}

void AssetBundleManager::Keep(BundleTable::node_type closed) {
    if (auto old = keptBundles_.find(closed.key()); old != keptBundles_.end()) {
        keptBytes_ -= old->second.stamp ? old->second.stamp->size : 0;
        keptBundles_.erase(old);
    }
    LoadedBundle& record = closed.mapped();
    if (!record.stamp || record.stamp->size > kKeptBundleMaxBytes) return;
    keptBytes_ += record.stamp->size;
    record.keptOrder = ++keptOrder_;
    keptBundles_.insert(std::move(closed));
    while (keptBytes_ > kKeptTotalBytes) {
        const auto oldest = std::min_element(keptBundles_.begin(), keptBundles_.end(), [](const auto& a, const auto& b) {
            return a.second.keptOrder < b.second.keptOrder;
        });
        keptBytes_ -= oldest->second.stamp->size;
        keptBundles_.erase(oldest);
    }
}

AssetBundleManager::BundlePtr AssetBundleManager::LoadBundle(std::string_view name, Kind kind) {
    return LoadNamedBundle(ToBundleName(name), kind);
}

AssetBundleManager::BundlePtr AssetBundleManager::LoadNamedBundle(const std::string& bundleName, Kind kind) {
    if (LoadedBundle* found = FindLoaded(bundleName)) return found->bundle;

    if (auto existing = loadedBundles_.find(bundleName); existing != loadedBundles_.end()) {
        // Open, but a dependency was closed by a release of its own path. The
        // file is not opened twice and the dependencies that are open keep their
        // counts; only the missing ones are read again.
        if (const auto list = dependencyLists_.find(bundleName); list != dependencyLists_.end()) {
            const std::vector<std::string> dependencies = list->second;
            for (const std::string& dependency : dependencies) {
                if (!loadedBundles_.contains(dependency) && !pendingReads_.contains(dependency)) {
                    LoadBundle(dependency, kind);
                }
            }
        }
        return existing->second.bundle;
    }

    // A bundle whose asynchronous read is in flight is read here all the same:
    // the caller needs it now. Its read finds the record when it completes and
    // neither opens nor records it again.
    LoadedBundle* record = OpenAndRecord(bundleName);
    if (!record) return nullptr;
    BundlePtr bundle = record->bundle;
    if (kind != AssetKind::Manifest) LoadDependencies(bundleName, kind);
    return bundle;
}

void AssetBundleManager::LoadDependencies(std::string_view bundleName, Kind kind) {
    if (!manifest_) {
        Log::Error(kChannel, kNoManifestError);
        return;
    }
    const std::vector<std::string> list = manifest_->AllDependencies(bundleName);
    if (list.empty()) return;
    dependencyLists_.try_emplace(std::string(bundleName), list);
    for (const std::string& dependency : list) {
        if (auto found = loadedBundles_.find(dependency); found != loadedBundles_.end()) {
            ++found->second.refCount;
        } else if (pendingReads_.contains(dependency)) {
            // Arriving asynchronously: neither read again nor counted.
        } else {
            LoadBundle(dependency, kind);
        }
    }
}

std::optional<Asset> AssetBundleManager::LoadAssetFromBundle(std::string_view name, std::string_view assetName,
                                                             Kind kind) {
    const BundlePtr bundle = LoadBundle(name, kind);
    if (!bundle) return std::nullopt;
    return kind ? bundle->Load(assetName, *kind) : bundle->Load(assetName);
}

std::optional<Asset> AssetBundleManager::LoadPathAsset(std::string_view path, std::string_view assetName, Kind kind) {
    if (!CheckPath(path)) return std::nullopt;
    return LoadAssetFromBundle(PathBundleName(path), assetName, kind);
}

std::shared_ptr<const engine::Prefab> AssetBundleManager::PrefabOf(const std::string& bundleName, const Asset& asset,
                                                                   std::string_view path) {
    const auto record = loadedBundles_.find(bundleName);
    if (record != loadedBundles_.end()) {
        if (auto cached = record->second.prefabs.find(asset.Name()); cached != record->second.prefabs.end()) {
            return cached->second;
        }
    }
    auto parsed = engine::Prefab::Parse(asset.Text(), std::string(path));
    if (!parsed) return nullptr;  // the parser named the prefab and the node
    auto prefab = std::make_shared<const engine::Prefab>(std::move(*parsed));
    if (record != loadedBundles_.end()) record->second.prefabs.emplace(asset.Name(), prefab);
    return prefab;
}

std::shared_ptr<const engine::Prefab> AssetBundleManager::LoadPathPrefab(std::string_view path,
                                                                         std::string_view assetName) {
    const auto asset = LoadPathAsset(path, assetName, AssetKind::Prefab);
    if (!asset) return nullptr;
    return PrefabOf(ToBundleName(PathBundleName(path)), *asset, path);
}

engine::Node::Ptr AssetBundleManager::InstantiatePathAsset(std::string_view path, std::string_view assetName) {
    const auto prefab = LoadPathPrefab(path, assetName);
    if (!prefab) return nullptr;
    return prefab->Instantiate();
}

std::shared_ptr<const engine::Node> AssetBundleManager::LoadPathTemplate(std::string_view path,
                                                                         std::string_view assetName) {
    if (!CheckPath(path)) return nullptr;
    const std::string bundleName = ToBundleName(PathBundleName(path));
    // A load of an open bundle takes no reference of its own (see LoadBundle).
    const bool wasOpen = loadedBundles_.contains(bundleName);
    const BundlePtr bundle = LoadNamedBundle(bundleName, AssetKind::Prefab);
    if (!bundle) return nullptr;
    const auto record = loadedBundles_.find(bundleName);
    if (record != loadedBundles_.end()) {
        const auto kept = record->second.templates.find(assetName);
        if (kept != record->second.templates.end()) return kept->second;
    }
    const auto asset = bundle->Load(assetName, AssetKind::Prefab);
    const auto prefab = asset ? PrefabOf(bundleName, *asset, path) : nullptr;
    engine::Node::Ptr made = prefab ? prefab->Instantiate() : nullptr;
    if (!made) {
        // No template: a bundle this load opened closes again, so a refused path keeps nothing open.
        if (!wasOpen) ReleaseBundle(bundleName, false);
        return nullptr;
    }
    made->SetActive(false);
    ++templatesMade_;
    // Registered when they were added; a template never runs, so its animators leave the animation
    // system now (destroying the template later finds them gone), and only the copies' take part.
    for (engine::Animator* animator : made->GetComponentsInChildren<engine::Animator>(true)) {
        engine::AnimationSystem::Unregister(*animator);
    }
    std::shared_ptr<const engine::Node> kept = std::move(made);
    if (record != loadedBundles_.end()) record->second.templates.emplace(std::string(assetName), kept);
    return kept;
}

// --- release ---

void AssetBundleManager::ReleaseBundle(std::string_view name, bool unloadAll) {
    const std::string bundleName = ToBundleName(name);
    if (DropReference(bundleName, unloadAll)) ReleaseDependencies(bundleName, unloadAll);
}

bool AssetBundleManager::DropReference(std::string_view bundleName, bool /*unloadAll*/) {
    LoadedBundle* record = FindLoaded(bundleName);
    if (!record) return false;
    --record->refCount;
    if (record->refCount > 0) return true;
    if (pendingReads_.contains(bundleName)) return false;
    // Assets share the bundle's bytes, so what callers took stays usable either
    // way; what unload-all destroys here is the loader's own cache of the bundle
    // (its parsed templates), which goes with the record in both cases, into the
    // kept bundles when the file is small.
    Keep(loadedBundles_.extract(loadedBundles_.find(bundleName)));
    return true;
}

void AssetBundleManager::ReleaseDependencies(std::string_view bundleName, bool unloadAll) {
    const auto list = dependencyLists_.find(bundleName);
    if (list == dependencyLists_.end()) return;
    // Taken out first: a dependency's own release must not walk this list again.
    const std::vector<std::string> dependencies = std::move(list->second);
    dependencyLists_.erase(list);
    for (const std::string& dependency : dependencies) ReleaseBundle(dependency, unloadAll);
}

// --- asynchronous loads ---

void AssetBundleManager::InstantiatePathAssetAsync(std::string_view path, std::string_view assetName,
                                                   NodeCallback onDone) {
    // A refused path answers at once through the asset step, with none.
    std::string pathText(path);
    LoadPathAssetAsync(
        path, assetName,
        [this, pathText, onDone = std::move(onDone)](std::optional<Asset> asset) {
            engine::Node::Ptr copy;
            if (asset && asset->Kind() == AssetKind::Prefab) {
                if (auto prefab = PrefabOf(ToBundleName(PathBundleName(pathText)), *asset, pathText)) {
                    copy = prefab->Instantiate();
                }
            }
            if (onDone) onDone(std::move(copy));
        },
        AssetKind::Prefab);
}

void AssetBundleManager::LoadPathAssetAsync(std::string_view path, std::string_view assetName, AssetCallback onDone,
                                            Kind kind) {
    if (!CheckPath(path)) {
        if (onDone) onDone(std::nullopt);
        return;
    }
    LoadAssetFromBundleAsync(PathBundleName(path), assetName, std::move(onDone), kind);
}

void AssetBundleManager::LoadAssetFromBundleAsync(std::string_view name, std::string_view assetName,
                                                  AssetCallback onDone, Kind kind) {
    std::string asset(assetName);
    LoadBundleAsync(
        name,
        [this, asset, kind, onDone = std::move(onDone)](BundlePtr bundle) {
            if (!bundle) {
                if (onDone) onDone(std::nullopt);
                return;
            }
            // The completion reads the request it is given: holding the request here would tie it to itself.
            storage_->LoadAssetAsync(std::move(bundle), asset, kind)->OnCompleted([onDone](engine::AsyncOperation& op) {
                if (onDone) onDone(static_cast<engine::AssetRequest&>(op).GetAsset());
            });
        },
        kind);
}

void AssetBundleManager::LoadBundleAsync(std::string_view name, BundleCallback onDone, Kind kind) {
    const std::string bundleName = ToBundleName(name);
    if (LoadedBundle* found = FindLoaded(bundleName)) {
        const BundlePtr bundle = found->bundle;
        if (onDone) onDone(bundle);
        return;
    }
    auto read = std::make_shared<BundleRead>();
    read->bundleName = bundleName;
    read->onDone = std::move(onDone);
    pendingReads_[bundleName].push_back(read);
    storage_->OpenAsync(bundleName)->OnCompleted([this, read, kind](engine::AsyncOperation& op) {
        OnBundleRead(read, static_cast<engine::BundleRequest&>(op).GetBundle(), kind);
    });
}

void AssetBundleManager::OnBundleRead(const std::shared_ptr<BundleRead>& read, BundlePtr bundle, Kind kind) {
    const std::string& bundleName = read->bundleName;
    if (auto existing = loadedBundles_.find(bundleName); existing != loadedBundles_.end()) {
        // An earlier read (or a synchronous load) recorded it already: the table
        // keeps one record per name, so this read is answered from that record.
        // While the recording read's dependency step runs, its entry stays.
        auto list = pendingReads_.find(bundleName);
        const bool stepRunning = list != pendingReads_.end() &&
                                 std::any_of(list->second.begin(), list->second.end(),
                                             [](const std::shared_ptr<BundleRead>& r) { return r->recorded; });
        if (!stepRunning) {
            SettleRead(bundleName, read->onDone);
            return;
        }
        std::erase(list->second, read);
        const BundlePtr bundle = existing->second.bundle;
        if (read->onDone) read->onDone(bundle);
        return;
    }
    if (!bundle) {
        // Not recorded, so a later request reads the file again. Only this read
        // leaves the list; others of the same bundle may still succeed.
        if (auto list = pendingReads_.find(bundleName); list != pendingReads_.end()) {
            std::erase(list->second, read);
            if (list->second.empty()) pendingReads_.erase(list);
        }
        if (read->onDone) read->onDone(nullptr);
        return;
    }
    auto [it, added] = loadedBundles_.emplace(bundleName, LoadedBundle(std::move(bundle)));
    it->second.refCount = 1;
    read->recorded = true;
    if (kind == AssetKind::Manifest) {
        SettleRead(bundleName, read->onDone);
        return;
    }
    BundleCallback onDone = read->onDone;
    LoadDependenciesAsync(
        bundleName, [this, bundleName, onDone](bool /*ok*/) { SettleRead(bundleName, onDone); }, kind);
}

void AssetBundleManager::SettleRead(const std::string& bundleName, const BundleCallback& onDone) {
    pendingReads_.erase(bundleName);
    // The record may have been closed meanwhile by a release of its path.
    const auto record = loadedBundles_.find(bundleName);
    const BundlePtr bundle = record == loadedBundles_.end() ? nullptr : record->second.bundle;
    if (onDone) onDone(bundle);
}

void AssetBundleManager::LoadDependenciesAsync(std::string_view bundleName, std::function<void(bool)> onDone,
                                               Kind kind) {
    if (!manifest_) {
        if (onDone) onDone(false);
        return;
    }
    const std::vector<std::string> list = manifest_->AllDependencies(bundleName);
    if (list.empty()) {
        if (onDone) onDone(true);
        return;
    }
    dependencyLists_.try_emplace(std::string(bundleName), list);

    struct Step {
        std::int32_t awaited;
        bool done = false;
        std::function<void(bool)> onDone;
        void Finish() {
            if (done) return;
            done = true;
            if (onDone) onDone(true);
        }
    };
    auto step = std::make_shared<Step>(Step{static_cast<std::int32_t>(list.size()), false, std::move(onDone)});
    for (const std::string& dependency : list) {
        if (auto found = loadedBundles_.find(dependency); found != loadedBundles_.end()) {
            ++found->second.refCount;
            --step->awaited;
        } else if (pendingReads_.contains(dependency)) {
            --step->awaited;  // another request brings it; not waited for
        } else {
            LoadBundleAsync(
                dependency,
                [step](BundlePtr) {
                    if (--step->awaited <= 0) step->Finish();
                },
                kind);
        }
    }
    if (step->awaited <= 0) step->Finish();
}

}  // namespace quillfen
