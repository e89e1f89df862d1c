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
// id, the process's start time and the boot and name of the machine: a later
// start tells that very process, while it runs, from any other. A file that
// does not prove a running game on this machine (its process gone or its id
// come back to another, from before a restart, a bare process id of an
// earlier build, anything cut or damaged) is stale and removed. One written on
// another machine cannot be checked: it is left in place and the game saves,
// telling the player that another copy cannot be ruled out (IsUnguarded).
// The owner removes its own when it ends.
//
// A game that finds the folder owned plays on without writing anything that
// could undo the owner's: the writers ask IsOwnedByAnotherGame for their folder.
// Where neither form can be had (a folder that cannot be made or written, and
// no usable lock file), the game plays and saves as it would, and the save
// file manager tells the player that another copy cannot be ruled out
// (IsUnguarded).
#pragma once

#include <filesystem>
#include <string>

namespace quillfen::engine {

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

private:
    enum class Taken { Yes, ByRunningGame, Unchecked, Failed };
    // Puts this process's owner file in place; `why` says why not (why_ names a running owner).
    Taken TakeOwnerFile(std::string& why);
    void Found(State state);
    // Another copy of the game on the folder cannot be ruled out, for `why`.
    void Unguarded(std::string why);

    std::filesystem::path folder_;
    std::string key_;  // the folder as the registry of found-owned folders knows it
    State state_ = State::Unavailable;
    std::string why_;
    int fd_ = -1;
    std::string ownerRecord_;  // what this process's owner file holds, removed when the lock goes
    bool unguarded_ = false;
};

}  // namespace quillfen::engine
