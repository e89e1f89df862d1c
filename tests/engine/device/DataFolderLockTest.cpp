// One game per data folder: the lock a second game meets, and what a lock that cannot be taken does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/DataFolderLock.h"
#include "support/AssetTestFolder.h"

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

TEST(DataFolderLock, ALockThatCannotBeTakenRefusesNothingAndMakesNothing) {
    test::AssetTestFolder home;
    // A data folder behind a link whose target is missing: nothing is made at the target.
    fs::create_symlink(home.Path("missing"), home.Path("linked"));
    // A link in the lock file's place is never opened through.
    home.Write("notes.txt", "mine");
    fs::create_directories(home.Path("planted"));
    fs::create_symlink(home.Path("notes.txt"), home.Path("planted") / DataFolderLock::kFileName);
    for (const fs::path& folder : {home.Path("linked"), home.Path("planted")}) {
        DataFolderLock lock(folder);
        EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable) << folder;
        EXPECT_FALSE(lock.Why().empty());
        EXPECT_FALSE(DataFolderLock::IsOwnedByAnotherGame(folder));
    }
    EXPECT_FALSE(fs::exists(home.Path("missing")));
    EXPECT_EQ(home.Read("notes.txt"), "mine");
}

}  // namespace
}  // namespace quillfen::engine
