// The bundle folder of a build ("AssetBundles"): opens bundle files by bundle
// name, at once or asynchronously, and reads the manifest. The game's loader
// owns one and keeps the reference counts and dependency steps itself.
//
// Asynchronous reads wait in a queue and complete between frames: a frame task
// in the Async phase (AttachToFrameLoop) or an explicit Pump() completes the
// reads that were pending when it began, in the order they were started;
// reads started by their completion callbacks wait for the next pump. A test
// picks any other order with CompleteAt. All of it runs on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleRequest.h"

namespace quillfen::engine {

// What tells one state of a bundle file from another without reading it: the file
// (device and inode), its size and its modification and change times.
struct BundleFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const BundleFileStamp&) const = default;
};

class BundleStorage {
public:
    // `root` is the bundle folder; an empty root means the current directory.
    explicit BundleStorage(std::string root);
    // Detaches from the frame loop; reads still pending are dropped unfinished.
    ~BundleStorage();
    BundleStorage(const BundleStorage&) = delete;
    BundleStorage& operator=(const BundleStorage&) = delete;

    const std::string& Root() const { return root_; }
    // The file of a bundle name; empty for a name that is not a plain file name.
    std::string FilePathOf(std::string_view bundleName) const;

    // Reads and checks the bundle now; null with an error logged on failure.
    std::shared_ptr<const Bundle> Open(std::string_view bundleName) const;
    // The stamp of a bundle's file as it is now; none when it is not a regular file
    // (or the name is not a plain file name). Nothing is logged: Open says why.
    std::optional<BundleFileStamp> StampOf(std::string_view bundleName) const;
    // Starts a read of the bundle; the file is read when the request completes.
    std::shared_ptr<BundleRequest> OpenAsync(std::string_view bundleName);
    // Starts a read of a named asset of an open bundle (of any kind, or of `kind`).
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::shared_ptr<const Bundle> bundle, std::string assetName,
                                                 std::optional<AssetKind> kind = std::nullopt);
    // Test seam: the storage tests read a folder's manifest directly.
    // Reads the manifest bundle "AssetBundles" of the folder.
    std::optional<AssetManifest> LoadManifest() const;

    // Test seam: the storage tests count the reads still open.
    std::size_t PendingCount() const { return pending_.size(); }
    // Test seam: the storage tests check the order reads start in.
    // Bundle or asset names of the pending reads, in start order.
    std::vector<std::string> PendingNames() const;

    // Completes the reads pending now, in start order; returns how many.
    std::size_t Pump();
    // Completes the pending read at `index` of the start order; false when there is none.
    bool CompleteAt(std::size_t index);

    // Pumps from a frame task in the Async phase until detached or destroyed.
    void AttachToFrameLoop();
    void DetachFromFrameLoop();

private:
    struct Pending {
        std::uint64_t id;
        std::string name;
        std::function<void()> finish;
    };
    void Finish(std::size_t index);

    std::string root_;
    std::vector<Pending> pending_;
    std::uint64_t nextId_ = 1;
    int frameTaskId_ = 0;
};

}  // namespace quillfen::engine
