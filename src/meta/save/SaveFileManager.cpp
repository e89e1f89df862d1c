#include "meta/save/SaveFileManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/device/DataFolderLock.h"
#include "engine/device/Device.h"

namespace quillfen {
namespace {

// A name PathOf gives: "quillfen." and a type's class name in lower case (letters, digits, underscores).
bool IsSaveFileName(std::string_view name) {
    constexpr std::string_view kPrefix = "quillfen.";
    if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) return false;
    return std::all_of(name.begin() + kPrefix.size(), name.end(),
                       [](unsigned char c) { return std::islower(c) != 0 || std::isdigit(c) != 0 || c == '_'; });
}

}  // namespace

SaveFileManager::SaveFileManager(SaveFileCodec codec) : codec_(std::move(codec)) {}

void SaveFileManager::Init(engine::Node& /*host*/) {
    std::string id = engine::Device::UniqueId();
    Init(engine::Device::DataDirectory(), std::move(id),
         engine::Device::UniqueIdIsForThisSessionOnly() ? engine::Device::UniqueIdFile() : std::filesystem::path());
}

void SaveFileManager::Init(std::filesystem::path dataDirectory, std::string deviceId,
                           std::filesystem::path sessionIdFile) {
    dataDirectory_ = std::move(dataDirectory);
    deviceId_ = std::move(deviceId);
    sessionIdFile_ = std::move(sessionIdFile);
    gameData_ = BaseGameData();
    gameData_.key = deviceId_;
    held_.clear();
    known_.clear();
    setAside_.clear();
    notices_.clear();
    notSavedTold_ = false;
    otherGame_ = engine::DataFolderLock::IsOwnedByAnotherGame(dataDirectory_);
    if (otherGame_) {
        // Said once here; each refused write after it is the caller's to count, not a new error.
        engine::Log::Error(Channel, "another game uses the data folder " + dataDirectory_.string() +
                                        "; this game plays on and saves nothing there");
        Notify({SaveNotice::Kind::OtherGame, dataDirectory_, dataDirectory_});
    } else {
        if (engine::DataFolderLock::IsUnguarded(dataDirectory_)) {
            // Saved as ever (most likely no other copy runs), but the player learns that two would undo each
            // other's progress.
            const std::optional<std::filesystem::path> owner =
                engine::DataFolderLock::OwnerFileFromAnotherMachine(dataDirectory_);
            Notify(owner ? SaveNotice{SaveNotice::Kind::OwnerElsewhere, dataDirectory_, *owner}
                         : SaveNotice{SaveNotice::Kind::NoLock, dataDirectory_, dataDirectory_});
        }
        // What writers killed mid-save left behind; no save is ever read from these. Only the temporaries of a
        // save's own name: "quillfen.playerdata.bak.<pid>.tmp" is no save's and stays.
        engine::AtomicFile::RemoveStaleTemporaries(SaveDirectory(), &IsSaveFileName);
    }
    // What each save's name leads to at start, links included: a later write goes there and nowhere else.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(SaveDirectory(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().starts_with("quillfen.")) Remember(it->path());
    }
    LoadGameData();
}

void SaveFileManager::LoadGameData() {
    const std::filesystem::path path = PathOf<BaseGameData>();
    if (!sessionIdFile_.empty()) {
        // The record on disk belongs to the id that could not be read: read under the session's id it would
        // be "another device's" and written over at the next save.
        engine::Log::Error(Channel, "the device id could not be read; the device record " + path.string() +
                                        " is kept as it is, and this session's records are not saved");
        held_[path] = Hold::DeviceId;
        Notify({SaveNotice::Kind::DeviceIdHeld, sessionIdFile_, path});
        return;
    }
    if (Found(path)) {
        try {
            // The device record's version is not compared: every version is read as it is.
            BaseGameData read = codec_.Deserialize<BaseGameData>(codec_.ReadFile(path));
            // A record from another device is ignored; its file stays until the next write.
            if (read.key == deviceId_) {
                if (read.HoldToRanges())
                    engine::Log::Warning(Channel, "the device record's endless levels were out of range and are held to it");
                gameData_ = std::move(read);
            }
            return;
        } catch (const SaveFileError& error) {
            Unreadable(path, error);
            if (IsHeld(path)) return;  // kept as it is: nothing is written over it
        }
    } else if (IsHeld(path)) {
        return;  // nothing is written over a record that could not be reached, nor into another game's folder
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
    const std::filesystem::path path = PathOf<BaseGameData>();
    RefuseIfHeld(path);
    const std::string text = ToSaveText(gameData_);
    Write(path, text);
    engine::Log::Info(Channel, "游戏存储成功");
}

SaveNotice::Kind SaveFileManager::NotSavedKind(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return SaveNotice::Kind::NotSavedDiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveNotice::Kind::NotSavedReadOnly;
        case EFBIG:
            return SaveNotice::Kind::NotSavedSizeLimit;
        default:
            return SaveNotice::Kind::NotSaved;
    }
}

void SaveFileManager::Remember(const std::filesystem::path& path) {
    if (const std::optional<engine::AtomicFile::Identity> now = engine::AtomicFile::IdentityOf(path))
        known_[path] = *now;
}

std::string SaveFileManager::Changed(const std::filesystem::path& path) {
    const auto known = known_.find(path);
    // A name the game has not seen was not there at start: the game makes the file where it stands.
    const engine::AtomicFile::Identity made{path.lexically_normal()};
    std::string why = engine::AtomicFile::WhyChanged(path, known == known_.end() ? made : known->second);
    if (why.empty()) return why;
    // Written through, the save would replace a file the player keeps for something else (a link put there
    // to one of their own files) or one the game never read.
    errors_.Report(path.string(), "the save is not written: " + why + "; the game goes on, and nothing is saved there");
    if (!held_.contains(path)) Notify({SaveNotice::Kind::Unreachable, path, path});
    held_[path] = Hold::Changed;
    return why;
}

void SaveFileManager::Write(const std::filesystem::path& path, const std::string& text) {
    if (const std::string why = Changed(path); !why.empty()) {
        throw SaveFileError(SaveFileError::Kind::Io, "the save is not written: " + why);
    }
    try {
        engine::AtomicFile::Identity written;
        codec_.WriteFile(path, text, &written);
        known_[path] = written;
    } catch (const SaveFileError& error) {
        // Told once a game: the player must learn that what they do is not kept, not only the log.
        if (!notSavedTold_) {
            notSavedTold_ = true;
            Notify({NotSavedKind(error.SystemError()), path, path});
        }
        throw;
    }
}

std::vector<SaveNotice> SaveFileManager::TakeNotices() {
    std::vector<SaveNotice> taken = std::move(notices_);
    notices_.clear();
    return taken;
}

std::filesystem::path SaveFileManager::EnsureSaveDirectory() const {
    const std::filesystem::path directory = SaveDirectory();
    if (otherGame_) return directory;  // nothing is made in another game's folder
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        // "File exists" from a link whose target is missing says nothing: the probe names the real reason.
        std::string why;
        if (SaveFileCodec::Probe(directory, &why) != SaveFileCodec::FileState::Unreachable)
            why = directory.string() + ": " + ec.message();
        errors_.Report(directory.string(), "cannot create the save folder: " + why);
    } else {
        errors_.Clear(directory.string());
    }
    return directory;
}

bool SaveFileManager::Found(const std::filesystem::path& path) {
    std::string why;
    switch (SaveFileCodec::Probe(path, &why)) {
        case SaveFileCodec::FileState::Present: {
            // Out of reach before, and read now: what is written next is the record made from it.
            const auto held = held_.find(path);
            if (held != held_.end() && (held->second == Hold::Unreachable || held->second == Hold::Changed)) {
                engine::Log::Info(Channel, "the save " + path.string() + " can be reached again");
                errors_.Clear(path.string());
                held_.erase(held);
            }
            // What is read now is the file the next write goes to.
            Remember(path);
            return true;
        }
        case SaveFileCodec::FileState::Absent:
            return false;
        case SaveFileCodec::FileState::Unreachable:
            break;
    }
    // Not "no file": the player's progress may lie behind a folder that comes back later, and the
    // fresh record that start-up makes must not replace it then.
    errors_.Report(path.string(), why + "; the game goes on, and nothing is saved over it");
    if (!held_.contains(path)) Notify({SaveNotice::Kind::Unreachable, path, path});
    held_[path] = Hold::Unreachable;
    return false;
}

void SaveFileManager::Notify(SaveNotice notice) {
    if (std::find(notices_.begin(), notices_.end(), notice) == notices_.end()) notices_.push_back(std::move(notice));
}

void SaveFileManager::Unreadable(const std::filesystem::path& path, const SaveFileError& error) {
    if (error.GetKind() == SaveFileError::Kind::Io) {
        // An error that says nothing of the content (no permission, an I/O error, a busy file): the save may
        // be good, so it stays where it is, held like one out of reach, and no fresh record is written over it.
        errors_.Report(path.string(), "the save " + path.string() + " cannot be read: " + error.what() +
                                          "; it is kept as it is, and nothing is saved over it");
        if (!held_.contains(path)) Notify({SaveNotice::Kind::Unreachable, path, path});
        held_[path] = Hold::Unreachable;
        return;
    }
    engine::Log::Error(Channel, "the save " + path.string() + " cannot be read: " + error.what());
    // Only content that fails to read as a save is moved aside, never overwritten.
    MoveAside(path);
}

void SaveFileManager::MoveAside(const std::filesystem::path& path) {
    const bool retry = held_.contains(path);
    // In another game's folder a file is that game's to keep or set aside: held, never moved; one that is not
    // there (the run modes look for their earlier store's files this way) is nothing to hold.
    if (otherGame_ && !retry && !SaveFileCodec::FileExists(path)) return;
    if (const auto moved = otherGame_ ? std::nullopt : engine::AtomicFile::MoveAside(path, CorruptSuffix)) {
        engine::Log::Warning(Channel, "the unreadable save was kept as " + moved->string());
        if (retry) errors_.Clear(path.string());
        held_.erase(path);
        setAside_.insert(path);
        // A notice that the file was held becomes the notice of where it went.
        std::erase_if(notices_, [&](const SaveNotice& n) { return n.file == path && n.kind == SaveNotice::Kind::Held; });
        Notify({SaveNotice::Kind::SetAside, path, *moved});
    } else {
        errors_.Report(path.string(), "the unreadable save " + path.string() +
                                          (otherGame_ ? " is left to the game that owns the folder"
                                                      : " could not be moved aside; nothing is saved over it"));
        if (!retry) Notify({SaveNotice::Kind::Held, path, path});
        held_[path] = Hold::Unreadable;
    }
}

void SaveFileManager::RefuseIfHeld(const std::filesystem::path& path) {
    if (otherGame_) {
        throw SaveFileError(SaveFileError::Kind::Io, "another game uses the data folder " + dataDirectory_.string() +
                                                         "; " + path.string() + " is not written");
    }
    const auto held = held_.find(path);
    if (held == held_.end()) return;
    if (held->second == Hold::DeviceId) {
        throw SaveFileError(SaveFileError::Kind::Io, "the device record " + path.string() +
                                                         " is kept for the device's own id; no save is written over it");
    }
    if (held->second == Hold::Changed) {
        // Let go once the name leads to the file the game read or made again, or nothing is there.
        if (const std::string why = Changed(path); !why.empty())
            throw SaveFileError(SaveFileError::Kind::Io, "the save is not written: " + why);
        engine::Log::Info(Channel, "the save " + path.string() + " leads to the game's own file again");
        errors_.Clear(path.string());
        held_.erase(path);
        return;
    }
    if (held->second == Hold::Unreadable) {
        MoveAside(path);  // the disk may let it go now
        if (held_.contains(path))
            throw SaveFileError(SaveFileError::Kind::Io,
                                "the unreadable save " + path.string() + " is kept; no save is written over it");
        return;
    }
    // A folder that could not be reached is let go only when it can be and holds no such save: a save
    // that is there was never read, and the record in play must not replace it.
    std::string why;
    const SaveFileCodec::FileState state = SaveFileCodec::Probe(path, &why);
    if (state == SaveFileCodec::FileState::Absent) {
        engine::Log::Info(Channel, "the save folder of " + path.string() + " can be reached again and holds no save there");
        held_.erase(held);
        return;
    }
    throw SaveFileError(SaveFileError::Kind::Io,
                        "the save " + path.string() +
                            (state == SaveFileCodec::FileState::Present
                                 ? " could not be reached at start and was never read; no save is written over it"
                                 : " cannot be reached; no save is written over it"));
}

}  // namespace quillfen
