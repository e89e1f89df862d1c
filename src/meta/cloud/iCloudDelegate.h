// iCloudDelegate: the bridge an iOS build would use to reach the device's own
// cloud storage, beside the game-services stand-in that this game really
// backs up through (CloudSaveService over LocalCloudPlatform). This game has no
// native iOS side, so every storage operation reports false and stores nothing;
// the two callbacks the native side would send back by name are here so that
// such a side could be plugged in without touching the rest of the game.
//
// A component on a scene node: when it comes into being it names its node
// "iCloud" and becomes Instance (the last one made). Init puts its node under a
// host and keeps the folder of the local save files. Nothing in the game makes,
// finds or calls it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/CallbackList.h"
#include "engine/scene/Component.h"

namespace quillfen {

namespace engine {
class Node;
}

// The name is the platform's own spelling of its service.
class iCloudDelegate : public engine::Component {  // NOLINT(readability-identifier-naming)
public:
    static constexpr std::string_view ClassName = "iCloudDelegate";
    static constexpr std::string_view kChannel = "iCloud";
    static constexpr std::string_view kNodeName = "iCloud";
    // Joins the entries of a path list handed to the native side.
    static constexpr char kPathSeparator = '|';

    // (success, the file read or an empty text): a finished native request.
    using FinishedHook = CallbackList<void(bool success, const std::string& file)>;
    using FinishedCallback = FinishedHook::Callback;

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    void OnDestroy() override;

    // The bridge made last and not destroyed, or null.
    static iCloudDelegate* Instance();

    // Moves the bridge's node under `host` and keeps the folder of the local save files.
    void Init(engine::Node& host, std::filesystem::path localDataPath);
    const std::filesystem::path& LocalDataPath() const { return localDataPath_; }

    // No native side: each reports false and stores, removes or reads nothing.
    bool Save(const std::string& fileNameWithExt, const std::string& data);
    bool RemoveFromiCloud(const std::string& fileNameWithExt);
    bool RemoveAllFromiCloud();
    bool Load(const std::string& fileNameWithExt);
    bool LoadAll();
    bool LoadAndCopy(const std::string& fileNameWithExt);
    bool LoadAndCopyAll();
    bool IsiCloudActive() const;
    // Joins the local data path with each name into one "|"-separated text for
    // the native side; reports false.
    bool Save(const std::vector<std::string>& filePathList);
    // Save of the names of all files in the local data path (none when the
    // path is empty or names no folder); reports what that Save reports.
    bool SaveAll();
    void ReInit() {}

    // The text Save(filePathList) hands the native side.
    std::string JoinPaths(const std::vector<std::string>& fileNames) const;
    // The names of the regular files directly in the local data path, sorted.
    std::vector<std::string> LocalFileNames() const;

    // The native side's answers, by name.
    void OnSaveSuccess(const std::string& file);
    void OnReadSuccess(const std::string& file);

    // Told of every finished native request, each listener in the order it was added; none: nobody listens.
    FinishedHook oniCloudFinished;

private:
    void Finished(bool success, const std::string& file) const;

    std::filesystem::path localDataPath_;
};

}  // namespace quillfen
