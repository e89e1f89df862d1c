// Keeps one save file per record type under the app's data directory in
// "saves" ("quillfen." and the type's class name in lower case) and is the only
// way the game loads, saves and deletes them: it stamps the type's version on
// every write, lets the type convert older texts on reading and drops or keeps
// a record of another version as the type asks. It also owns the device record
// BaseGameData. One instance for the life of the app (ManagerSingleton), set up
// by the app start before the lobby systems; the player data system and the run
// modes call it.
//
// A save is outside input. A file that cannot be deciphered or is not a record
// of its type is moved aside as "<file>.corrupt" (never overwritten) and the
// load answers as if there were no file. A file that cannot be moved aside, or
// one whose folder cannot be reached at all, is held: the load answers as if
// there were no file, and no save is written over it (a held folder is let go
// only once it can be reached and holds no such file). So is the device record
// while the device id holds for this session only (its file could not be read).
// A save goes only to the file the game read or made: what each save's name led
// to at start (or when it was read) and the file each write made are kept, and a
// write whose name leads elsewhere now (a link put in place of the save, or a
// link retargeted, while the game runs) or finds another file there is refused;
// the save is held and told like one out of reach, until the name leads to that
// file again or nothing is there. A link that is there at start is written
// through, as ever.
// Each such save becomes a notice for the lobby to show the player; a file held
// as unreadable is not read again, only tried aside again. Writes go through a temporary file
// and a rename and raise SaveFileError when the disk refuses, leaving the old
// file (the caller says so); the manager's own errors that come back on every
// retry (a folder it cannot make, a file it cannot move aside) are logged once,
// with a count.
// Temporaries of writers that died are removed when the manager starts.
//
// While another game owns the data folder (engine::DataFolderLock), the manager
// reads as usual and writes nothing: every save, delete and move aside is refused
// (SaveFileError, as a held file's), every file counts as held, the player is told
// once (SaveNotice::Kind::OtherGame) and the log says it once. The records that
// game writes whole would otherwise undo what the owner did since it loaded them.
// Where no lock could be had on the folder at all, or its owner file cannot be
// checked, the manager saves as usual and tells the player once that another copy
// cannot be ruled out (SaveNotice::Kind::NoLock; OwnerElsewhere, naming the owner
// file, where another machine wrote it).
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ManagerSingleton.h"
#include "engine/core/Log.h"
#include "engine/core/RepeatedErrors.h"
#include "meta/save/BaseGameData.h"
#include "meta/save/SaveFileCodec.h"
#include "meta/save/SaveNotice.h"

namespace quillfen {

class SaveFileManager : public ManagerSingleton<SaveFileManager> {
public:
    static constexpr std::string_view ClassName = "SaveFileManager";
    static constexpr std::string_view Channel = "SaveFileManager";
    static constexpr std::string_view CorruptSuffix = "corrupt";

    explicit SaveFileManager(SaveFileCodec codec = SaveFileCodec());

    // Takes the device's data directory and unique id, then loads the device record.
    void Init(engine::Node& host) override;
    // The same with the folder and id given (tests, tools). A `sessionIdFile` names the device-id file
    // that could not be read: `deviceId` then holds for this session only, and the device record, kept
    // under the device's own id, is held (neither read nor written over) and told.
    void Init(std::filesystem::path dataDirectory, std::string deviceId, std::filesystem::path sessionIdFile = {});

    // Stamps the version, writes the file of T and returns the plain save text.
    template <class T>
    std::string Save(T& record) {
        const std::filesystem::path path = PathOf<T>();
        RefuseIfHeld(path);
        const std::string text = ToSaveText(record);
        Write(path, text);
        return text;
    }

    // The record of T on disk, or none when there is no usable file.
    template <class T>
    std::optional<T> Load() {
        const std::filesystem::path path = PathOf<T>();
        // A developer follows the reads by path; the player's console is not filled with every file's full path.
        engine::Log::Debug(Channel, "reading " + path.string());
        if (const auto held = held_.find(path); held != held_.end() && held->second == Hold::Unreadable) {
            // Found unreadable before and kept: tried aside again (its error logged once), not read and told anew.
            MoveAside(path);
            return std::nullopt;
        }
        if (!Found(path)) return std::nullopt;
        std::string text;
        try {
            text = codec_.ReadFile(path);
        } catch (const SaveFileError& error) {
            Unreadable(path, error);
            return std::nullopt;
        }
        bool unreadable = false;
        std::optional<T> record = Parse<T>(std::move(text), unreadable);
        if (unreadable) MoveAside(path);
        return record;
    }

    // The record held by a save text (from a file or the cloud), or none.
    template <class T>
    std::optional<T> FromSaveText(std::string text) {
        bool unreadable = false;
        return Parse<T>(std::move(text), unreadable);
    }

    template <class T>
    void Delete() {
        const std::filesystem::path path = PathOf<T>();
        std::error_code ec;
        if (IsHeld(path)) {
            engine::Log::Warning(Channel, "the held save " + path.string() + " is not deleted");
            return;
        }
        if (SaveFileCodec::FileExists(path) && !std::filesystem::remove(path, ec))
            engine::Log::Error(Channel, "cannot delete " + path.string() + ": " + ec.message());
    }

    template <class T>
    std::string ToSaveText(T& record) const {
        record.dataVersion = record.CurVersion();
        return codec_.Serialize(record);
    }

    // The device record: the same object every time; change it, then SaveGameData.
    BaseGameData& GetGameData() { return gameData_; }
    // Raises SaveFileError when the file cannot be written.
    void SaveGameData();

    // The file of T; makes sure the save folder exists first.
    template <class T>
    std::filesystem::path PathOf() const {
        std::string name(T::ClassName);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return EnsureSaveDirectory() / ("quillfen." + name);
    }
    std::filesystem::path SaveDirectory() const { return dataDirectory_ / "saves"; }
    // Test seam: the save tests and fuzz targets encode records the way the files are written.
    const SaveFileCodec& Codec() const { return codec_; }

    // True while no save is written over the file (see above); every file while another game owns the folder.
    bool IsHeld(const std::filesystem::path& path) const { return otherGame_ || held_.contains(path); }
    // Test seam: the start-up tests check another game's folder was seen.
    // True when another game owned the data folder at Init: nothing is written this session.
    bool IsOtherGamesFolder() const { return otherGame_; }

    // True once the file was moved aside since Init (the notice may have been taken already).
    bool WasSetAside(const std::filesystem::path& path) const { return setAside_.contains(path); }
    // The notice kind for a write refused with the system's error `systemError`.
    static SaveNotice::Kind NotSavedKind(int systemError);
    // The notices not yet taken, oldest first; taking them empties the list.
    std::vector<SaveNotice> TakeNotices();
    const std::vector<SaveNotice>& Notices() const { return notices_; }

    // Moves an unreadable file of the save folder aside ("<file>.corrupt") and tells the player where it
    // lies; when that fails, the file is held and told (tried again on the next call, the error logged
    // once). For the files this manager reads and for those of the run modes' earlier store.
    void MoveAside(const std::filesystem::path& path);

private:
    template <class T>
    std::optional<T> Parse(std::string text, bool& unreadable) {
        T record{};
        record.HandleOldVersionData(text);
        try {
            record = codec_.template Deserialize<T>(text);
        } catch (const SaveFileError& error) {
            engine::Log::Error(
                Channel, std::string("the save of ") + std::string(T::ClassName) + " cannot be read: " + error.what());
            unreadable = true;
            return std::nullopt;
        }
        record.HandleOldVersionData();
        if (record.dataVersion != record.CurVersion()) {
            engine::Log::Info(Channel, "档案版本不符!");
            if (record.DeleteWhileVersionNotCorrect()) {
                engine::Log::Info(Channel, "托管类型档案,已删除旧版本数据");
                Delete<T>();
                return std::nullopt;
            }
        }
        return record;
    }

    enum class Hold { Unreadable, Unreachable, DeviceId, Changed };

    void LoadGameData();
    std::filesystem::path EnsureSaveDirectory() const;
    // True when the file is there to be read; a file that cannot be reached is held (false).
    bool Found(const std::filesystem::path& path);
    void Notify(SaveNotice notice);
    void Unreadable(const std::filesystem::path& path, const SaveFileError& error);
    // Raises SaveFileError (Io) while `path` is held.
    void RefuseIfHeld(const std::filesystem::path& path);
    // Keeps what `path` leads to now as the file the game read.
    void Remember(const std::filesystem::path& path);
    // Why a write of `path` would not land on the file the game read or made, or empty. A name that
    // leads elsewhere is held and told (once while it lasts), and its error logged once.
    std::string Changed(const std::filesystem::path& path);
    // Writes through the codec; the first write that the disk refuses this session becomes a notice
    // (the player's progress is not being saved, and why), then the error goes on to the caller.
    void Write(const std::filesystem::path& path, const std::string& text);

    SaveFileCodec codec_;
    std::filesystem::path dataDirectory_;
    std::string deviceId_;
    std::filesystem::path sessionIdFile_;  // set while the device id holds for this session only
    BaseGameData gameData_;
    std::map<std::filesystem::path, Hold> held_;
    // What each save's name led to when the game last read or wrote it; a name not here was not there at start.
    std::map<std::filesystem::path, engine::AtomicFile::Identity> known_;
    std::set<std::filesystem::path> setAside_;
    std::vector<SaveNotice> notices_;
    bool notSavedTold_ = false;
    bool otherGame_ = false;  // another game owns the data folder: nothing is written
    // Logged from const path look-ups too (the save folder made on demand).
    mutable engine::RepeatedErrors errors_{Channel};
};

}  // namespace quillfen
