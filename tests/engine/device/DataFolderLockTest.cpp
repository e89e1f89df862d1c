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
            EXPECT_EQ(Contents(owner), std::to_string(::getpid()) + "\n");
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

// The owner file of a game that is gone is stale: one naming a dead process, or none, is taken over; one
// naming a running game holds the folder for it, and a flock taken meanwhile on a new .lock meets it too.
TEST(DataFolderLock, AnOwnerFileIsStaleOnceItsProcessIsGone) {
    test::AssetTestFolder home;
    const fs::path data = home.Path("quillfen");
    fs::create_directories(data / DataFolderLock::kFileName);  // no flock there: the owner file is the lock
    const fs::path owner = data / DataFolderLock::kOwnerFileName;
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    for (const std::string& stale : {std::to_string(dead) + "\n", std::string(), std::string("not a process")}) {
        SCOPED_TRACE(stale);
        std::ofstream(owner) << stale;
        DataFolderLock lock(data);
        EXPECT_EQ(lock.GetState(), DataFolderLock::State::Owned) << lock.Why();
    }

    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    std::ofstream(owner) << running << "\n";
    {
        DataFolderLock lock(data);
        EXPECT_EQ(lock.GetState(), DataFolderLock::State::OwnedByAnother);
        EXPECT_NE(lock.Why().find("process " + std::to_string(running)), std::string::npos) << lock.Why();
    }
    fs::remove(data / DataFolderLock::kFileName);
    {
        DataFolderLock flocked(data);
        EXPECT_EQ(flocked.GetState(), DataFolderLock::State::OwnedByAnother) << "the owner file's game owns it";
    }
    EXPECT_EQ(Contents(owner), std::to_string(running) + "\n") << "a running game's owner file is left alone";
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    DataFolderLock after(data);
    EXPECT_EQ(after.GetState(), DataFolderLock::State::Owned) << after.Why();
}

// A lock file this game may not write (made by a first start under sudo, or mode 444) is locked through a
// read-only descriptor and nothing is written into it; a second lock meets it. The first lock is taken in a
// child that, when the tests run as root, runs as nobody, as a player's game would.
TEST(DataFolderLock, ALockFileThatCannotBeWrittenLocksReadOnly) {
    test::AssetTestFolder home;
    const fs::path data = home.Path("quillfen");
    fs::create_directories(data);
    fs::permissions(home.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    home.Write("quillfen/.lock", "made under sudo");
    fs::permissions(data / DataFolderLock::kFileName,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        DataFolderLock lock(data);
        const char state = lock.Owns() ? 'o' : (lock.GetState() == DataFolderLock::State::Unavailable ? 'u' : 'n');
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'o');
    {
        DataFolderLock meanwhile(data);
        EXPECT_EQ(meanwhile.GetState(), DataFolderLock::State::OwnedByAnother) << meanwhile.Why();
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(Contents(data / DataFolderLock::kFileName), "made under sudo");
    EXPECT_FALSE(fs::exists(data / DataFolderLock::kOwnerFileName));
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
