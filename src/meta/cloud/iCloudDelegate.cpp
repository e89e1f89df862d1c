/*
 * Tracks the current bridge component and turns native answers into listener calls, while its
 * storage requests all report false. SaveAll does run its preparation: it lists the local folder
 * and passes the names to the list form of Save, which joins them into paths. Both steps depend on
 * the folder given to Init.
 */
#include "meta/cloud/iCloudDelegate.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {
namespace {

// Returns a reference so that Awake and OnDestroy can replace the stored component.
engine::ComponentRef<iCloudDelegate>& Current() {
    // Never destroyed: at exit statics reach one another in no fixed order.
    static auto* current = new engine::ComponentRef<iCloudDelegate>();
    return *current;
}

}  // namespace

void iCloudDelegate::Awake() {
    GetNode().SetName(std::string(kNodeName));
    Current() = engine::ComponentRef<iCloudDelegate>(this);
}

void iCloudDelegate::OnDestroy() {
    // Only the current bridge clears the slot: if A wakes, then B, destroying A leaves B in place.
    if (Current().Get() == this) Current() = {};
}

iCloudDelegate* iCloudDelegate::Instance() {
    return Current().Get();
}

void iCloudDelegate::Init(engine::Node& host, std::filesystem::path localDataPath) {
    // Skipped when the host is the bridge's own node, which cannot become its own parent.
    if (NodePtr() && NodePtr() != &host) GetNode().SetParent(&host, false);
    localDataPath_ = std::move(localDataPath);
}

bool iCloudDelegate::Save(const std::string& /*fileNameWithExt*/, const std::string& /*data*/) {
    return false;
}

bool iCloudDelegate::RemoveFromiCloud(const std::string& /*fileNameWithExt*/) {
    return false;
}

bool iCloudDelegate::RemoveAllFromiCloud() {
    return false;
}

bool iCloudDelegate::Load(const std::string& /*fileNameWithExt*/) {
    return false;
}

bool iCloudDelegate::LoadAll() {
    return false;
}

bool iCloudDelegate::LoadAndCopy(const std::string& /*fileNameWithExt*/) {
    return false;
}

bool iCloudDelegate::LoadAndCopyAll() {
    return false;
}

bool iCloudDelegate::IsiCloudActive() const {
    return false;
}

// With the folder "/saves", the names "a" and "b" give "/saves/a|/saves/b"; an empty list gives an
// empty text.
std::string iCloudDelegate::JoinPaths(const std::vector<std::string>& fileNames) const {
    std::string joined;
    for (const std::string& name : fileNames) {
        if (!joined.empty()) joined += kPathSeparator;
        joined += (localDataPath_ / name).string();
    }
    return joined;
}

bool iCloudDelegate::Save(const std::vector<std::string>& filePathList) {
    // Built as the native side would take it; with no native side nobody receives it.
    (void)JoinPaths(filePathList);
    return false;
}

std::vector<std::string> iCloudDelegate::LocalFileNames() const {
    std::vector<std::string> names;
    // An unset path is a normal state and returns quietly; a folder that cannot be opened is
    // logged.
    if (localDataPath_.empty()) return names;
    std::error_code ec;
    std::filesystem::directory_iterator it(localDataPath_, ec);
    if (ec) {
        engine::Log::Warning(kChannel, "no local save folder to list: " + localDataPath_.string());
        return names;
    }
    for (const auto& entry : it) {
        // An entry whose type cannot be read is left out without ending the listing.
        std::error_code kind;
        if (entry.is_regular_file(kind)) names.push_back(entry.path().filename().string());
    }
    // The folder's own order differs between file systems.
    std::sort(names.begin(), names.end());
    return names;
}

bool iCloudDelegate::SaveAll() {
    return Save(LocalFileNames());
}

void iCloudDelegate::OnSaveSuccess(const std::string& /*file*/) {
    engine::Log::Info(kChannel, "OnSaveSuccess");
    // The empty text tells listeners this was a save; a read passes its file name.
    Finished(true, std::string());
}

void iCloudDelegate::OnReadSuccess(const std::string& file) {
    engine::Log::Info(kChannel, "OnReadSuccess file=" + file);
    Finished(true, file);
}

void iCloudDelegate::Finished(bool success, const std::string& file) const {
    oniCloudFinished.Invoke(success, file);
}

}  // namespace quillfen
