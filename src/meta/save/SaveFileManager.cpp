#include "meta/save/SaveFileManager.h"

#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/device/Device.h"

namespace quillfen {

SaveFileManager::SaveFileManager(SaveFileCodec codec) : codec_(std::move(codec)) {}

void SaveFileManager::Init(engine::Node& /*host*/) {
    Init(engine::Device::DataDirectory(), engine::Device::UniqueId());
}

void SaveFileManager::Init(std::filesystem::path dataDirectory, std::string deviceId) {
    dataDirectory_ = std::move(dataDirectory);
    deviceId_ = std::move(deviceId);
    gameData_ = BaseGameData();
    gameData_.key = deviceId_;
    LoadGameData();
}

void SaveFileManager::LoadGameData() {
    const std::filesystem::path path = PathOf<BaseGameData>();
    if (SaveFileCodec::FileExists(path)) {
        try {
            // The device record's version is not compared: every version is read as it is.
            BaseGameData read = codec_.Deserialize<BaseGameData>(codec_.ReadFile(path));
            // A record from another device is ignored; its file stays until the next write.
            if (read.key == deviceId_) gameData_ = std::move(read);
            return;
        } catch (const SaveFileError& error) {
            Unreadable(path, error);
        }
    } else {
        engine::Log::Info(Channel, "存档文件不存在，新建存档");
    }
    // Start-up goes on with the fresh record even when the disk refuses it.
    try {
        SaveGameData();
    } catch (const SaveFileError& error) {
        engine::Log::Error(Channel, std::string("the device record cannot be written: ") + error.what());
    }
}

void SaveFileManager::SaveGameData() {
    const std::string text = ToSaveText(gameData_);
    const std::filesystem::path path = PathOf<BaseGameData>();
    RefuseIfHeld(path);
    codec_.WriteFile(path, text);
    engine::Log::Info(Channel, "游戏存储成功");
}

std::filesystem::path SaveFileManager::EnsureSaveDirectory() const {
    const std::filesystem::path directory = SaveDirectory();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) engine::Log::Error(Channel, "cannot create the save folder " + directory.string() + ": " + ec.message());
    return directory;
}

void SaveFileManager::Unreadable(const std::filesystem::path& path, const SaveFileError& error) {
    engine::Log::Error(Channel, "the save " + path.string() + " cannot be read: " + error.what());
    // Even a file that could not be opened (an I/O error) may hold the player's progress: the fresh record
    // that start-up writes next must not replace it, so it is moved aside like a damaged one.
    MoveAside(path);
}

void SaveFileManager::MoveAside(const std::filesystem::path& path) {
    if (const auto moved = engine::AtomicFile::MoveAside(path, CorruptSuffix)) {
        engine::Log::Warning(Channel, "the unreadable save was kept as " + moved->string());
        held_.erase(path);
    } else {
        engine::Log::Error(Channel, "the unreadable save " + path.string() +
                                        " could not be moved aside; nothing is saved over it");
        held_.insert(path);
    }
}

void SaveFileManager::RefuseIfHeld(const std::filesystem::path& path) {
    if (!held_.contains(path)) return;
    MoveAside(path);  // the disk may let it go now
    if (held_.contains(path))
        throw SaveFileError(SaveFileError::Kind::Io,
                            "the unreadable save " + path.string() + " is kept; no save is written over it");
}

}  // namespace quillfen
