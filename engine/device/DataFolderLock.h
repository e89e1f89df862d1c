// One game owns a data folder at a time. Two games on one folder would each
// load the whole record at start and each write its whole record back, so the
// later save undoes what the other did (a card pack taken comes back, a daily
// limit is had twice). The lock is an exclusive flock on "<folder>/.lock",
// taken at start and held for the life of the process: the system drops it
// when the process ends, however it ends, so a killed game leaves no stale
// lock. flock, not fcntl: its lock belongs to the open file, so a second lock
// in one process meets the first as another game's would (what the tests use),
// and closing some other descriptor of the file does not drop it. The file is
// opened close-on-exec, so a program the game starts (the browser) never keeps it.
//
// The lock needs no content. It is taken only on a regular file with no other
// name; where that file cannot be opened for writing (made by a first start
// under sudo, mode 444) it is taken through a read-only descriptor. Where no
// flock can be had on it (a folder, a link, a file with another name, a file
// system whose flock fails), the lock is "<folder>/.lock.pid", as mail clients
// do on file systems without locks.
//
// That owner file is held by every owner, the flock's too, so the owner of a
// folder is one game whichever form it took first, also when .lock is removed
// or replaced during play. It appears whole or not at all (written to a
// temporary of its own, then linked into place), and it records the process
// id, the process's start time, the boot and name of the machine and the
// folder it locks (its device and inode): a later start tells that very
// process, while it runs on this very folder, from any other. A file that
// does not prove a running game on this machine (its process gone, ended and
// not yet reaped, or its id come back to another; from before a restart; the
// record of another folder, of which this one is a copy; a bare process id of
// an earlier build; anything cut or damaged) is stale and removed: the file
// removed is the one judged, never one that came to the name meanwhile. A
// record of an earlier build, without the folder, is judged without it. A
// folder at the owner file's name is left as it is, and the player told.
//
// One written on another machine cannot be checked: it is left in place, and
// meanwhile this game holds "<folder>/.lock.pid.here" (the same record, judged
// the same way), so a second game here still meets it. The game saves, the
// player is told that another copy cannot be ruled out (IsUnguarded), and the
// notice names the record and offers to replace it with this game's
// (TakeOverFromAnotherMachine). The owner removes its own files when it ends.
//
// A game that finds the folder owned plays on without writing anything that
// could undo the owner's: the writers ask IsOwnedByAnotherGame for their folder.
// Where neither form can be had (a folder that cannot be made or written, and
// no usable lock file), the game plays and saves as it would, and the save
// file manager tells the player that another copy cannot be ruled out
// (IsUnguarded).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillfen::engine {

// A file or folder as the system knows it, whatever its name: its device and inode.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileStamp&) const = default;
};

class DataFolderLock {
public:
    enum class State {
        Owned,           // this process owns the folder until the lock goes
        OwnedByAnother,  // another game (or another lock of this process) owns it
        Unavailable,     // no lock could be taken; see Why()
    };

    static constexpr const char* kFileName = ".lock";
    // The lock file of a folder where `kFileName` cannot be locked.
    static constexpr const char* kOwnerFileName = ".lock.pid";
    // This game's owner file while `kOwnerFileName` holds another machine's record, which cannot be checked.
    static constexpr const char* kStandInFileName = ".lock.pid.here";

    // Makes the folder when it is missing and takes its lock without waiting.
    explicit DataFolderLock(std::filesystem::path folder);
    // Lets the folder go (an owner's lock), or forgets that it was found owned.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return state_; }
    bool Owns() const { return state_ == State::Owned; }
    const std::filesystem::path& Folder() const { return folder_; }
    // Why the lock is not this process's (the owner's process id when it is known, or the system's error), or
    // why another copy cannot be ruled out where it is owned (IsUnguarded); empty when simply owned.
    const std::string& Why() const { return why_; }

    // True while a lock of this process found `folder` owned by another game; false when none was taken.
    static bool IsOwnedByAnotherGame(const std::filesystem::path& folder);
    // True while a lock of this process could take no lock on `folder` at all: another copy of the game
    // there cannot be ruled out.
    static bool IsUnguarded(const std::filesystem::path& folder);
    // The owner file a lock of this process found holding another machine's record and left in place (the
    // cause of IsUnguarded), or none.
    static std::optional<std::filesystem::path> OwnerFileFromAnotherMachine(const std::filesystem::path& folder);
    // The player's word that no other copy runs: the record OwnerFileFromAnotherMachine names is replaced by
    // this game's (only that very file; what came in its place is judged as ever), and the folder is guarded
    // as any other. False, with why, when it could not be.
    static bool TakeOverFromAnotherMachine(const std::filesystem::path& folder, std::string& why);

private:
    enum class Taken { Yes, ByRunningGame, Unchecked, Failed };
    // Puts this process's owner file in place, or its stand-in where the owner file cannot be checked; `why`
    // says why not (why_ names a running owner).
    Taken TakeOwnerFile(std::string& why);
    // Links the temporary `temp` holding `text` at `file` once no record of a running game stands there; a
    // file of the stamp `accepted` is taken for stale.
    Taken Place(const std::filesystem::path& file, const std::filesystem::path& temp, const std::string& text,
                const std::optional<FileStamp>& accepted, std::string& why);
    // This process's record, written to its temporary; empty, with why, when it cannot be.
    std::filesystem::path WriteRecord(std::string& text, std::string& why);
    bool TakeOver(std::string& why);
    // Removes a stand-in that no running game holds any more (the owner file is the lock again).
    void ClearStaleStandIn();
    void Release(std::filesystem::path file);
    void Found(State state);
    // Another copy of the game on the folder cannot be ruled out, for `why`.
    void Unguarded(std::string why);

    std::filesystem::path folder_;
    std::string key_;  // the folder as the registry of found-owned folders knows it
    State state_ = State::Unavailable;
    std::string why_;
    int fd_ = -1;
    std::optional<FileStamp> folderStamp_;     // the folder as this lock found it, for its record
    std::vector<std::filesystem::path> held_;  // the owner files this lock put in place, removed when it goes
    std::string ownerRecord_;                  // what they hold
    std::optional<FileStamp> unchecked_;       // the owner file found holding another machine's record
    bool unguarded_ = false;
};

}  // namespace quillfen::engine
