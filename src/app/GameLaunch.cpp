#include "app/GameLaunch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "app/MetaSystemHub.h"
#include "assets/AssetBundleManager.h"
#include "config/ConfigRowTypes.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "core/FrameClock.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/FrameTasks.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace quillfen {
namespace {

// Why a bundle folder gave no manifest: a folder that cannot be read is not one without a manifest, and a
// manifest that cannot be opened is not a damaged one (the loader's log says what was wrong with one read).
std::string WhyNoManifest(const std::string& bundleFolder) {
    const std::filesystem::path manifest = std::filesystem::path(bundleFolder) / engine::BundleNaming::kManifestBundle;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(manifest, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        return "the bundle folder '" + bundleFolder + "' cannot be read: " + ec.message();
    if (!std::filesystem::exists(status)) return "the bundle folder '" + bundleFolder + "' has no manifest";
    const int fd = ::open(manifest.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return "the manifest '" + manifest.string() + "' cannot be read: " + std::strerror(errno);
    ::close(fd);
    return "the manifest of the bundle folder '" + bundleFolder + "' cannot be read or is damaged";
}

}  // namespace

bool GameLaunch::LoadShippedTables(const std::string& bundleFolder, const std::string& dataFolder,
                                   std::string& message) {
    // Loaded afresh on every call: other tests of the same process may have put
    // their own tables in the store. The game's asset bundle manager reads the
    // folder from now on: the battle's pools load the shipped prefabs through it.
    ConfigRowTypes::RegisterAll();
    // Both folders come from outside (a link loop, a folder without permission): a look that fails is told
    // with its reason, never thrown.
    std::string unreachable;
    auto isFolder = [&unreachable](const std::string& folder) {
        if (folder.empty()) return false;
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(folder, ec);
        if (ec && ec != std::errc::no_such_file_or_directory && unreachable.empty())
            unreachable = "the folder '" + folder + "' cannot be reached: " + ec.message();
        return !ec && std::filesystem::is_directory(status);
    };
    if (isFolder(bundleFolder)) {
        // The loader keeps nothing of the node it starts on.
        const engine::Node::Ptr host = engine::Node::Create("GameLaunch");
        AssetBundleManager& loader = AssetBundleManager::Instance();
        loader.Reset(bundleFolder + "/");
        loader.Init(*host);
        if (!loader.HasManifest()) {
            message = WhyNoManifest(bundleFolder);
            return false;
        }
    } else if (isFolder(dataFolder)) {
        // The unpacked tables, for a build that packed no bundles.
        ConfigTables::SetSource(std::make_shared<FolderTextSource>(dataFolder));
    } else {
        std::error_code ec;
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(bundleFolder, ec));
        if (!unreachable.empty()) {
            message = unreachable;
        } else if (dataFolder.empty()) {
            // The game's own start has no data folder to fall back on: only the bundle folder is named.
            message = "the bundle folder '" + bundleFolder + (there ? "' is not a folder" : "' is not there");
        } else {
            message = "neither the bundle folder '" + bundleFolder + "' nor the data folder '" + dataFolder + "' exists";
        }
        return false;
    }
    for (std::string_view name : ConfigRowTypes::Names()) {
        if (!ConfigTables::LoadByName(name)) {
            // The store keeps why: the reader of this message must learn more than the table's name.
            const ConfigLoadError* error = ConfigTables::ErrorOf(name);
            message += "table " + std::string(name) +
                       " did not load: " + (error ? error->ToString() : std::string("no reason was given"));
            return false;
        }
    }
    return true;
}

bool GameLaunch::Begin(engine::SceneManager& scenes, const std::string& bundlesFolder, AppScenes::Options options,
                       std::string& message) {
    if (begun_) return true;
    // The tables first, before any scene: the fight reads them when it wakes. This also starts the
    // asset loader over the bundles once; the root's managers find it started.
    std::string folder = bundlesFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!LoadShippedTables(folder, "", message)) return false;
    begun_ = true;
    // One game per data folder: each loads the whole record at start and writes it whole, so a second
    // one's saves would undo the first's. The system drops the lock with the process, however it ends.
    folderLock_ = std::make_unique<engine::DataFolderLock>(engine::Device::DataDirectory());
    if (folderLock_->GetState() == engine::DataFolderLock::State::OwnedByAnother) {
        engine::Log::Error("app", "the data folder " + folderLock_->Folder().string() + " is in use: " +
                                      folderLock_->Why() + "; this game plays on and saves nothing");
        if (engine::Engine* running = engine::Engine::TryCurrent()) running->Settings().KeepUnwritten();
    }
    FrameClock::Reset();
    frameClockTask_ = FrameClock::AttachToFrameLoop();
    engine::TweenManager::Install();
    engine::AnimationSystem::Install();
    AppScenes::Register(scenes, std::move(options));
    return true;
}

GameLaunch::~GameLaunch() {
    if (!begun_) return;
    MetaSystemHub::Instance().Release();
    engine::TweenManager::Shared().KillAll();
    engine::TweenManager::Uninstall();
    engine::AnimationSystem::Uninstall();
    engine::FrameTasks::Remove(frameClockTask_);
    FrameClock::Reset();
    folderLock_.reset();  // last: the folder is let go once nothing of this game writes there
}

}  // namespace quillfen
