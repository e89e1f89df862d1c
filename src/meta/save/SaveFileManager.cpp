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
    codec_.WriteFile(PathOf<BaseGameData>(), text);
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
    // A file we could not open at all may be fine; only one that opened and held nonsense is moved aside.
    if (error.GetKind() != SaveFileError::Kind::Io) MoveAside(path);
}

void SaveFileManager::MoveAside(const std::filesystem::path& path) {
    if (const auto moved = engine::AtomicFile::MoveAside(path, CorruptSuffix))
        engine::Log::Warning(Channel, "the unreadable save was kept as " + moved->string());
    else
        engine::Log::Error(Channel, "the unreadable save " + path.string() + " could not be moved aside");
}

}  // namespace quillfen
