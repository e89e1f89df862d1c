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
// A game that finds the folder owned plays on without writing anything that
// could undo the owner's: the writers ask IsOwnedByAnotherGame for their folder.
// A lock that cannot be taken at all (a folder that cannot be made or written,
// a file system without locks) leaves the game as it was without one: nothing is
// refused on its account, and the game's own checks tell a folder it cannot write.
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

    // Makes the folder when it is missing and takes its lock without waiting.
    explicit DataFolderLock(std::filesystem::path folder);
    // Lets the folder go (an owner's lock), or forgets that it was found owned.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return state_; }
    bool Owns() const { return state_ == State::Owned; }
    const std::filesystem::path& Folder() const { return folder_; }
    // Why the lock is not this process's: the owner's process id when it is known, or the system's error.
    const std::string& Why() const { return why_; }

    // True while a lock of this process found `folder` owned by another game; false when none was taken.
    static bool IsOwnedByAnotherGame(const std::filesystem::path& folder);

private:
    std::filesystem::path folder_;
    std::string key_;  // the folder as the registry of found-owned folders knows it
    State state_ = State::Unavailable;
    std::string why_;
    int fd_ = -1;
};

}  // namespace quillfen::engine
