// One game per data folder: the lock a second game meets, the owner file where .lock cannot be locked, and
// what a folder no lock can be had on does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/DataFolderLock.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"
#include "support/PlantedInPlace.h"

namespace quillfen::engine {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, OneOwnerAtATimeAndTheFolderIsFreeOnceItGoes) {
    test::AssetTestFolder home;
    const fs::path data = home.Path("share/quillfen");  // not there yet: made, as at a first start
    auto first = std::make_unique<DataFolderLock>(data);
    ASSERT_EQ(first->GetState(), DataFolderLock::State::Owned) << first->Why();
    EXPECT_TRUE(fs::is_regular_file(data / DataFolderLock::kFileName));
    EXPECT_FALSE(DataFolderLock::IsOwnedByAnotherGame(data));

    {
        // flock's lock belongs to the open file, so a second lock in this process meets the first as
        // a second game would; the folder is known by its normal form however it is spelt.
        DataFolderLock second(home.Path("share/./quillfen/"));
        EXPECT_EQ(second.GetState(), DataFolderLock::State::OwnedByAnother);
        EXPECT_NE(second.Why().find("process " + std::to_string(::getpid())), std::string::npos) << second.Why();
        EXPECT_TRUE(DataFolderLock::IsOwnedByAnotherGame(data));
        EXPECT_FALSE(DataFolderLock::IsOwnedByAnotherGame(home.Path("share/other")));
    }
    EXPECT_FALSE(DataFolderLock::IsOwnedByAnotherGame(data)) << "forgotten with the lock that found it owned";

    first.reset();
    DataFolderLock next(data);
    EXPECT_EQ(next.GetState(), DataFolderLock::State::Owned) << next.Why();
}

// A copy of the folder made while this game held it names this very process; put back after the game let
// go (a restore by hand, a sync, a quit and a new start in one process), it owns nothing and is taken again.
TEST(DataFolderLock, ACopyOfTheFolderPutBackAfterItsOwnerLetGoIsTakenAgain) {
    test::AssetTestFolder home;
    const fs::path data = home.Path("data");
    const fs::path kept = home.Path("kept");
    auto first = std::make_unique<DataFolderLock>(data);
    ASSERT_EQ(first->GetState(), DataFolderLock::State::Owned) << first->Why();
    ASSERT_TRUE(fs::is_regular_file(data / DataFolderLock::kOwnerFileName));
    fs::copy(data, kept, fs::copy_options::recursive);
    first.reset();
    fs::remove_all(data);
    fs::copy(kept, data, fs::copy_options::recursive);
    ASSERT_TRUE(fs::is_regular_file(data / DataFolderLock::kOwnerFileName)) << "the copy holds this game's record";

    auto again = std::make_unique<DataFolderLock>(data);
    EXPECT_EQ(again->GetState(), DataFolderLock::State::Owned) << again->Why();
    EXPECT_FALSE(DataFolderLock::IsOwnedByAnotherGame(data));
    {
        // While it holds the folder, its own record still keeps a second lock out.
        DataFolderLock second(data);
        EXPECT_EQ(second.GetState(), DataFolderLock::State::OwnedByAnother);
    }
    again.reset();
    EXPECT_FALSE(fs::exists(data / DataFolderLock::kOwnerFileName)) << "its record goes with it";
}

TEST(DataFolderLock, AKilledOwnerLeavesNoStaleLock) {
    test::AssetTestFolder home;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        DataFolderLock lock(home.Path());
        const char state = lock.Owns() ? 'o' : 'n';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'o');
    {
        DataFolderLock meanwhile(home.Path());
        EXPECT_EQ(meanwhile.GetState(), DataFolderLock::State::OwnedByAnother);
        EXPECT_NE(meanwhile.Why().find("process " + std::to_string(child)), std::string::npos) << meanwhile.Why();
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    DataFolderLock after(home.Path());
    EXPECT_EQ(after.GetState(), DataFolderLock::State::Owned) << after.Why();
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A lock file that is not the game's own (a hard or symbolic link to the player's file, a folder) is never
// written nor locked: the owner file made with O_EXCL stands in, naming its process, a second lock meets it
// as another game's, and it goes with its owner. The file the link leads to keeps its bytes and its one name.
TEST(DataFolderLock, ALockFileThatIsNotTheGamesOwnIsNeverWrittenAndTheOwnerFileHolds) {
    for (const test::PlantedInPlace& c : {test::kHardLinkInPlace, test::kSymbolicLinkInPlace, test::kFolderInPlace}) {
        SCOPED_TRACE(c.name);
        test::AssetTestFolder home;
        const fs::path data = home.Path("quillfen");
        fs::create_directories(data);
        home.Write("notes.txt", "the player's own notes");
        c.lay(home.Path("notes.txt"), data / DataFolderLock::kFileName);
        const fs::path owner = data / DataFolderLock::kOwnerFileName;
        {
            DataFolderLock first(data);
            ASSERT_EQ(first.GetState(), DataFolderLock::State::Owned) << first.Why();
            EXPECT_TRUE(Contents(owner).starts_with(std::to_string(::getpid()) + "\n")) << Contents(owner);
            DataFolderLock second(data);
            EXPECT_EQ(second.GetState(), DataFolderLock::State::OwnedByAnother);
            EXPECT_NE(second.Why().find("process " + std::to_string(::getpid())), std::string::npos) << second.Why();
            EXPECT_TRUE(DataFolderLock::IsOwnedByAnotherGame(data));
        }
        EXPECT_FALSE(fs::exists(owner)) << "removed with its owner";
        EXPECT_EQ(home.Read("notes.txt"), "the player's own notes");
        EXPECT_EQ(fs::hard_link_count(home.Path("notes.txt")), std::string_view(c.name) == "a hard link" ? 2u : 1u);
        EXPECT_FALSE(DataFolderLock::IsUnguarded(data));
    }
}

// A game holding the lock in a child process, as a second game would; killed when it goes.
class GameInChild {
public:
    // `asAPlayer`: when the tests run as root, the child runs as nobody, whose game a permission refuses.
    explicit GameInChild(const fs::path& data, bool asAPlayer = false) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            if (asAPlayer && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
            DataFolderLock lock(data);
            const char state = lock.Owns() ? 'o' : (lock.GetState() == DataFolderLock::State::Unavailable ? 'u' : 'n');
            (void)!::write(ready[1], &state, 1);
            ::pause();
            ::_exit(0);
        }
        if (::read(ready[0], &state_, 1) != 1) state_ = '?';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~GameInChild() { Kill(); }
    pid_t Pid() const { return pid_; }
    char State() const { return state_; }  // 'o' owned, 'n' owned by another, 'u' unavailable
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Killed as a crash kills it, and not waited on: a zombie until the test goes. False when it never became one.
    bool KillAndLeaveUnreaped() {
        ::kill(pid_, SIGKILL);
        for (int wait = 0; wait < 500; ++wait) {
            std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
            const std::string text(std::istreambuf_iterator<char>(stat), {});
            if (const std::size_t close = text.rfind(')');
                close != std::string::npos && text.substr(close, 4) == ") Z ")
                return true;
            ::usleep(10'000);
        }
        return false;
    }

private:
    pid_t pid_ = -1;
    char state_ = '?';
};

// The line of `record` that starts with `key`, replaced by `key` and `value`.
std::string WithLine(std::string record, const std::string& key, const std::string& value) {
    const std::size_t at = record.find("\n" + key + " ");
    if (at == std::string::npos) return record;
    const std::size_t end = record.find('\n', at + 1);
    return record.replace(at + 1, end - at - 1, key + " " + value);
}

// `record` without its line that starts with `key`.
std::string WithoutLine(std::string record, const std::string& key) {
    const std::size_t at = record.find("\n" + key + " ");
    if (at == std::string::npos) return record;
    const std::size_t end = record.find('\n', at + 1);
    return record.erase(at + 1, end - at);
}

// The owner file a running game holds proves that game, whichever form of the lock a later start takes: it
// holds the folder for it, also after `.lock` is removed or a folder put in its place during play.
TEST(DataFolderLock, ARunningGamesOwnerFileHoldsTheFolderInEveryOrder) {
    for (const bool flocked : {true, false}) {
        SCOPED_TRACE(flocked ? "the game holds the flock" : "the game holds only the owner file");
        test::AssetTestFolder home;
        const fs::path data = home.Path("quillfen");
        fs::create_directories(data);
        if (!flocked) fs::create_directories(data / DataFolderLock::kFileName);
        GameInChild running(data);
        ASSERT_EQ(running.State(), 'o');
        const fs::path owner = data / DataFolderLock::kOwnerFileName;
        ASSERT_TRUE(Contents(owner).starts_with(std::to_string(running.Pid()) + "\n")) << Contents(owner);
        for (const char* change : {"as it is", ".lock removed", ".lock a folder", ".lock removed again"}) {
            SCOPED_TRACE(change);
            if (std::string_view(change) != "as it is") fs::remove_all(data / DataFolderLock::kFileName);
            if (std::string_view(change) == ".lock a folder") fs::create_directories(data / DataFolderLock::kFileName);
            DataFolderLock second(data);
            EXPECT_EQ(second.GetState(), DataFolderLock::State::OwnedByAnother) << second.Why();
            EXPECT_NE(second.Why().find("process " + std::to_string(running.Pid())), std::string::npos) << second.Why();
        }
        EXPECT_TRUE(Contents(owner).starts_with(std::to_string(running.Pid()) + "\n")) << "left to its game";
    }
}

// A leftover owner file that does not prove a running game on this machine is stale, whatever process its
// id names now: removed, and the start owns the folder (its own record in the file until it goes).
TEST(DataFolderLock, AnOwnerFileThatProvesNoRunningGameHereIsStale) {
    test::AssetTestFolder home;
    std::string gone;  // the record of a game that has ended
    pid_t gonePid = 0;
    {
        fs::create_directories(home.Path("first") / DataFolderLock::kFileName);
        GameInChild first(home.Path("first"));
        ASSERT_EQ(first.State(), 'o');
        gone = Contents(home.Path("first") / DataFolderLock::kOwnerFileName);
        gonePid = first.Pid();
    }
    ASSERT_TRUE(gone.starts_with(std::to_string(gonePid) + "\n")) << gone;
    ASSERT_NE(gone.find("\nfolder "), std::string::npos) << gone;
    // As an earlier build wrote it, without the folder: judged by its process alone.
    gone = WithoutLine(gone, "folder");
    const pid_t sleeper = ::fork();  // a live process started before the file
    if (sleeper == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string self = std::to_string(::getpid());
    const struct {
        const char* name;
        std::string text;
    } stale[] = {
        {"its game ended", gone},
        {"pid 1, bare", "1\n"},
        {"a live process started before it, bare", std::to_string(sleeper) + "\n"},
        {"this process's id, bare", self + "\n"},
        {"its id now another process's", "1" + gone.substr(gone.find('\n'))},
        {"from before this machine restarted", WithLine(gone, "boot", "00000000-0000-0000-0000-000000000000")},
        {"cut short", gone.substr(0, gone.size() / 2)},
        {"empty", ""},
        {"no process", "not a process"},
    };
    for (const bool flocked : {true, false}) {
        for (const auto& c : stale) {
            SCOPED_TRACE(std::string(c.name) + (flocked ? ", flock" : ", owner file only"));
            const fs::path data = home.Path(flocked ? "flocked" : "unflocked");
            fs::create_directories(flocked ? data : data / DataFolderLock::kFileName);
            const fs::path owner = data / DataFolderLock::kOwnerFileName;
            std::ofstream(owner) << c.text;
            {
                DataFolderLock lock(data);
                EXPECT_EQ(lock.GetState(), DataFolderLock::State::Owned) << lock.Why();
                EXPECT_FALSE(DataFolderLock::IsUnguarded(data)) << lock.Why();
                EXPECT_TRUE(Contents(owner).starts_with(self + "\n")) << Contents(owner);
            }
            EXPECT_FALSE(fs::exists(owner)) << "removed with its owner";
        }
    }

    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
}

// A game that crashed or was killed, which its parent has not yet waited on (a zombie: its id and start time
// still answer), owns nothing: the next start owns the folder and saves.
TEST(DataFolderLock, AGameKilledAndNotYetReapedOwnsNothing) {
    for (const bool flocked : {true, false}) {
        SCOPED_TRACE(flocked ? "flock" : "owner file only");
        test::AssetTestFolder home;
        const fs::path data = home.Path("quillfen");
        fs::create_directories(flocked ? data : data / DataFolderLock::kFileName);
        GameInChild crashed(data);
        ASSERT_EQ(crashed.State(), 'o');
        const fs::path owner = data / DataFolderLock::kOwnerFileName;
        ASSERT_TRUE(Contents(owner).starts_with(std::to_string(crashed.Pid()) + "\n"));
        ASSERT_TRUE(crashed.KillAndLeaveUnreaped());
        ASSERT_EQ(::kill(crashed.Pid(), 0), 0) << "a zombie still answers";
        {
            DataFolderLock next(data);
            EXPECT_EQ(next.GetState(), DataFolderLock::State::Owned) << next.Why();
            EXPECT_FALSE(DataFolderLock::IsUnguarded(data)) << next.Why();
            EXPECT_TRUE(Contents(owner).starts_with(std::to_string(::getpid()) + "\n")) << Contents(owner);
        }
    }
}

// A folder copied while its game ran (a second profile, a backup restored elsewhere) holds the record of that
// live game, which locks the original: the copy's start owns the copy, and the original stays its game's. A
// record of an earlier build names no folder and is judged as before: its live game keeps the folder.
TEST(DataFolderLock, ACopyOfAFolderWhoseGameRunsIsNotLockedOut) {
    for (const bool flocked : {true, false}) {
        SCOPED_TRACE(flocked ? "flock" : "owner file only");
        test::AssetTestFolder home;
        const fs::path original = home.Path("original");
        fs::create_directories(flocked ? original : original / DataFolderLock::kFileName);
        GameInChild running(original);
        ASSERT_EQ(running.State(), 'o');
        const std::string record = Contents(original / DataFolderLock::kOwnerFileName);
        ASSERT_NE(record.find("\nfolder "), std::string::npos) << record;
        fs::copy(original, home.Path("copy"), fs::copy_options::recursive);
        ASSERT_EQ(Contents(home.Path("copy") / DataFolderLock::kOwnerFileName), record);
        {
            DataFolderLock copy(home.Path("copy"));
            EXPECT_EQ(copy.GetState(), DataFolderLock::State::Owned) << copy.Why();
            EXPECT_FALSE(DataFolderLock::IsUnguarded(home.Path("copy"))) << copy.Why();
            DataFolderLock originalAgain(original);
            EXPECT_EQ(originalAgain.GetState(), DataFolderLock::State::OwnedByAnother) << originalAgain.Why();
        }
        fs::copy(original, home.Path("earlier"), fs::copy_options::recursive);
        std::ofstream(home.Path("earlier") / DataFolderLock::kOwnerFileName, std::ios::trunc)
            << WithoutLine(record, "folder");
        DataFolderLock earlier(home.Path("earlier"));
        EXPECT_EQ(earlier.GetState(), DataFolderLock::State::OwnedByAnother) << earlier.Why();
        EXPECT_NE(earlier.Why().find("process " + std::to_string(running.Pid())), std::string::npos) << earlier.Why();
    }
}

// An owner file another machine wrote (a home restored or synced from an older computer, or shared by two)
// cannot be checked: it is left in place, the game saves and says that another copy cannot be ruled out, and
// meanwhile holds the stand-in, which keeps a second game here out. On the player's word it is replaced by
// this game's record, and the folder is guarded as any other.
TEST(DataFolderLock, AnOwnerFileFromAnotherMachineIsLeftWhileAStandInGuardsAndThePlayerCanReplaceIt) {
    const std::string elsewhere = "4242\nstart 1\nboot 00000000-0000-0000-0000-000000000001\nhost another-machine\n";
    const std::string self = std::to_string(::getpid()) + "\n";
    for (const bool flocked : {true, false}) {
        for (const bool replaced : {false, true}) {
            SCOPED_TRACE(std::string(flocked ? "flock" : "owner file only") + (replaced ? ", replaced" : ", left"));
            test::AssetTestFolder home;
            const fs::path data = home.Path("quillfen");
            fs::create_directories(flocked ? data : data / DataFolderLock::kFileName);
            const fs::path owner = data / DataFolderLock::kOwnerFileName;
            const fs::path standIn = data / DataFolderLock::kStandInFileName;
            std::ofstream(owner) << elsewhere;
            {
                DataFolderLock lock(data);
                EXPECT_EQ(lock.GetState(), DataFolderLock::State::Owned) << lock.Why();
                EXPECT_TRUE(DataFolderLock::IsUnguarded(data)) << "the player is told";
                EXPECT_NE(lock.Why().find("another machine (another-machine)"), std::string::npos) << lock.Why();
                EXPECT_EQ(DataFolderLock::OwnerFileFromAnotherMachine(data), std::optional<fs::path>(owner));
                EXPECT_EQ(Contents(owner), elsewhere);
                EXPECT_TRUE(Contents(standIn).starts_with(self)) << Contents(standIn);
                // A second game here, also one that takes a new .lock (the old one removed), meets the stand-in.
                if (flocked) fs::remove(data / DataFolderLock::kFileName);
                EXPECT_EQ(GameInChild(data).State(), 'n');
                if (replaced) {
                    std::string why;
                    ASSERT_TRUE(DataFolderLock::TakeOverFromAnotherMachine(data, why)) << why;
                    EXPECT_TRUE(Contents(owner).starts_with(self)) << Contents(owner);
                    EXPECT_FALSE(fs::exists(standIn));
                    EXPECT_FALSE(DataFolderLock::IsUnguarded(data));
                    EXPECT_FALSE(DataFolderLock::OwnerFileFromAnotherMachine(data));
                    EXPECT_EQ(GameInChild(data).State(), 'n');
                    EXPECT_FALSE(DataFolderLock::TakeOverFromAnotherMachine(data, why)) << "nothing left to replace";
                }
            }
            EXPECT_EQ(fs::exists(owner), !replaced);
            if (!replaced) {
                EXPECT_EQ(Contents(owner), elsewhere) << "left for the machine that wrote it";
            }
            EXPECT_FALSE(fs::exists(standIn)) << "removed with its owner";
            EXPECT_FALSE(DataFolderLock::IsUnguarded(data));
            EXPECT_FALSE(DataFolderLock::OwnerFileFromAnotherMachine(data));
        }
    }
}

// A folder at the owner file's name beside a held flock: left as it is (with what the player keeps in it),
// and the game, which holds no owner file then, says that another copy cannot be ruled out; the log says
// so, and never that the folder is removed.
TEST(DataFolderLock, AFolderAtTheOwnerFilesNameIsLeftAndTold) {
    test::AssetTestFolder home;
    const fs::path data = home.Path("quillfen");
    fs::create_directories(data / DataFolderLock::kOwnerFileName);
    home.Write("quillfen/.lock.pid/notes.txt", "the player's own notes");
    {
        test::LogCapture logs;
        DataFolderLock lock(data);
        EXPECT_EQ(lock.GetState(), DataFolderLock::State::Owned) << lock.Why();
        EXPECT_TRUE(DataFolderLock::IsUnguarded(data));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                                  "a folder stands at its name (left as it is); another "
                                  "copy of the game cannot be ruled out"));
        EXPECT_FALSE(logs.ContainsAny("removed"));
    }
    EXPECT_EQ(home.Read("quillfen/.lock.pid/notes.txt"), "the player's own notes");
    EXPECT_FALSE(DataFolderLock::IsUnguarded(data));
}

// A lock file this game may not write (made by a first start under sudo, or mode 444) is locked through a
// read-only descriptor and nothing is written into it; a second lock meets it and names the running owner,
// not the id a long-gone first start left in the file. The first lock is taken in a child that, when the
// tests run as root, runs as nobody, as a player's game would.
TEST(DataFolderLock, ALockFileThatCannotBeWrittenLocksReadOnly) {
    test::AssetTestFolder home;
    const fs::path data = home.Path("quillfen");
    fs::create_directories(data);
    fs::permissions(home.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(data, fs::perms::all);
    home.Write("quillfen/.lock", "2263\n");
    fs::permissions(data / DataFolderLock::kFileName,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        GameInChild first(data, true);
        EXPECT_EQ(first.State(), 'o');
        DataFolderLock meanwhile(data);
        EXPECT_EQ(meanwhile.GetState(), DataFolderLock::State::OwnedByAnother) << meanwhile.Why();
        EXPECT_EQ(meanwhile.Why(), "another game (process " + std::to_string(first.Pid()) + ") uses it");
    }
    EXPECT_EQ(Contents(data / DataFolderLock::kFileName), "2263\n");
    EXPECT_TRUE(fs::exists(data / DataFolderLock::kOwnerFileName)) << "a killed owner's file stays, to be judged";
}

// A data folder the game may not write (mode 555) with no `.lock`: the reason is the refused create, not the
// read-only look that follows it.
TEST(DataFolderLock, AFolderThatCannotBeWrittenSaysTheCreateWasRefused) {
    test::AssetTestFolder home;
    const fs::path data = home.Path("quillfen");
    fs::create_directories(data);
    fs::permissions(home.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        DataFolderLock lock(data);
        const std::string why = (lock.GetState() == DataFolderLock::State::Unavailable ? "u:" : "?:") + lock.Why();
        (void)!::write(said[1], why.data(), why.size());
        ::_exit(0);
    }
    ::close(said[1]);
    std::string why;
    char buffer[512];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;) why.append(buffer, std::size_t(n));
    ::close(said[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(why.starts_with("u:" + (data / DataFolderLock::kFileName).string() + ": Permission denied")) << why;
    EXPECT_EQ(why.find("No such file"), std::string::npos) << why;
}

// Where no lock of either form can be had (a data folder behind a link whose target is missing; a lock file
// and an owner file that are folders), the folder is unguarded: nothing is refused on its account, nothing
// is made, and the save file manager tells the player.
TEST(DataFolderLock, WhereNoLockCanBeHadTheFolderIsUnguarded) {
    test::AssetTestFolder home;
    fs::create_symlink(home.Path("missing"), home.Path("linked"));
    fs::create_directories(home.Path("folders") / DataFolderLock::kFileName);
    fs::create_directories(home.Path("folders") / DataFolderLock::kOwnerFileName);
    for (const fs::path& folder : {home.Path("linked"), home.Path("folders")}) {
        SCOPED_TRACE(folder);
        {
            DataFolderLock lock(folder);
            EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable) << folder;
            EXPECT_FALSE(lock.Why().empty());
            EXPECT_FALSE(DataFolderLock::IsOwnedByAnotherGame(folder));
            EXPECT_TRUE(DataFolderLock::IsUnguarded(folder));
        }
        EXPECT_FALSE(DataFolderLock::IsUnguarded(folder)) << "forgotten with the lock";
    }
    EXPECT_FALSE(fs::exists(home.Path("missing")));
}

}  // namespace
}  // namespace quillfen::engine
