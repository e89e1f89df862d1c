/*
 * Opens bundles from one folder, either at once or through a queue. The async calls do no reading
 * themselves: each appends a closure to pending_ and returns its request. Pump, run by hand or as
 * a frame task, or CompleteAt later takes items off through Finish, which fills in the request.
 */
#include "engine/assets/BundleStorage.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/assets/BundleNaming.h"
#include "engine/core/FrameTasks.h"
#include "engine/core/Log.h"

namespace quillfen::engine {

BundleStorage::BundleStorage(std::string root) : root_(std::move(root)) {
    // Lets file names be appended directly. An empty root stays empty, as a lone "/" would point
    // at the file-system root.
    if (!root_.empty() && !root_.ends_with('/')) root_ += '/';
}

BundleStorage::~BundleStorage() {
    // The frame task holds a plain pointer to this object, so it must be removed before the object
    // goes.
    DetachFromFrameLoop();
}

std::string BundleStorage::FilePathOf(std::string_view bundleName) const {
    // An empty string marks a refused name; an accepted name is never empty, so the two cannot be
    // confused.
    if (!BundleNaming::IsSafeBundleName(bundleName)) return {};
    return root_ + std::string(bundleName);
}

std::shared_ptr<const Bundle> BundleStorage::Open(std::string_view bundleName) const {
    const std::string path = FilePathOf(bundleName);
    if (path.empty()) {
        Log::Error("assets", "refused bundle name '" + std::string(bundleName) + "': not a plain file name");
        return nullptr;
    }
    return Bundle::Open(path);
}

std::optional<BundleFileStamp> BundleStorage::StampOf(std::string_view bundleName) const {
    const std::string path = FilePathOf(bundleName);
    if (path.empty()) return std::nullopt;
    struct stat info {};
    // A missing file, a folder or any other non-regular file gives no stamp, and nothing is
    // logged.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    BundleFileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    stamp.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
    stamp.changedNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
    return stamp;
}

std::shared_ptr<BundleRequest> BundleStorage::OpenAsync(std::string_view bundleName) {
    auto request = std::make_shared<BundleRequest>(std::string(bundleName));
    // The closure shares the request, so the read completes even if the caller drops its handle. A
    // bad name or missing file is logged only when the closure runs.
    pending_.push_back(
        {nextId_++, std::string(bundleName), [this, request] { request->Finish(Open(request->BundleName())); }});
    return request;
}

std::shared_ptr<AssetRequest> BundleStorage::LoadAssetAsync(std::shared_ptr<const Bundle> bundle, std::string assetName,
                                                            std::optional<AssetKind> kind) {
    auto request = std::make_shared<AssetRequest>(assetName);
    // The closure keeps the bundle alive until the read is done. A null bundle is accepted and
    // completes with no asset.
    pending_.push_back({nextId_++, std::move(assetName), [request, bundle = std::move(bundle), kind] {
                            if (!bundle) {
                                request->Finish(std::nullopt);
                            } else {
                                request->Finish(kind ? bundle->Load(request->AssetName(), *kind)
                                                     : bundle->Load(request->AssetName()));
                            }
                        }});
    return request;
}

std::optional<AssetManifest> BundleStorage::LoadManifest() const {
    return AssetManifest::Load(root_ + std::string(BundleNaming::kManifestBundle));
}

std::vector<std::string> BundleStorage::PendingNames() const {
    std::vector<std::string> out;
    for (const auto& p : pending_) out.push_back(p.name);
    return out;
}

void BundleStorage::Finish(std::size_t index) {
    // Off the queue before the callbacks run: they may start or complete reads.
    Pending item = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    // The closure runs from the local item, so callbacks may add to or erase from pending_ without
    // destroying it.
    item.finish();
}

std::size_t BundleStorage::Pump() {
    // Takes the ids first, so reads queued by callbacks wait for the next call: with 5 and 6
    // queued, if finishing 5 queues 7, this pass completes 5 and 6 and returns 2. Ids are used
    // because each erase shifts the indices.
    std::vector<std::uint64_t> due;
    for (const auto& p : pending_) due.push_back(p.id);
    std::size_t done = 0;
    for (const std::uint64_t id : due) {
        const auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
        if (it == pending_.end()) continue;  // completed early by a callback
        Finish(static_cast<std::size_t>(it - pending_.begin()));
        ++done;
    }
    return done;
}

bool BundleStorage::CompleteAt(std::size_t index) {
    if (index >= pending_.size()) return false;
    Finish(index);
    return true;
}

void BundleStorage::AttachToFrameLoop() {
    // 0 means not attached, so a repeated call does not add a second task.
    if (frameTaskId_ != 0) return;
    frameTaskId_ = FrameTasks::Add(FramePhase::Async, [this](const FrameContext&) { Pump(); });
}

void BundleStorage::DetachFromFrameLoop() {
    if (frameTaskId_ == 0) return;
    FrameTasks::Remove(frameTaskId_);
    frameTaskId_ = 0;
}

}  // namespace quillfen::engine
