// Whole-file writes: what is removed of the temporaries that killed writers left,
// and a read that cannot even look at its file is an error, not a missing file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AtomicFile.h"
#include "support/AssetTestFolder.h"

namespace quillfen::engine {
namespace {

namespace fs = std::filesystem;

pid_t DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicFile, RemovesOnlyTheTemporariesOfWritersThatAreGone) {
    test::AssetTestFolder folder;
    const std::string dead = std::to_string(DeadProcess());
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {"quillfen.playerdata." + dead + ".tmp", true},
        {"quillfen.playerdata." + running + ".tmp", false},  // its writer may be writing it now
        {"quillfen.playerdata." + own + ".tmp", false},      // this process's own, written just now
        {"quillfen.old." + own + ".tmp", true},              // this process id's, from before it started
        {"other." + dead + ".tmp", false},                   // not a file of the prefix
        {"quillfen.playerdata.tmp", false},
        {"quillfen.playerdata.12x.tmp", false},
        {"quillfen.playerdata." + dead, false},
    };
    for (const auto& c : cases) folder.Write(c.name, "partial");
    fs::last_write_time(folder.Path("quillfen.old." + own + ".tmp"),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::create_directories(folder.Path("quillfen.folder." + dead + ".tmp"));

    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path(), "quillfen."), 2);
    for (const auto& c : cases) EXPECT_EQ(folder.Exists(c.name), !c.removed) << c.name;
    EXPECT_TRUE(folder.Exists("quillfen.folder." + dead + ".tmp"));
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path("none"), "quillfen."), 0);
}

TEST(AtomicFile, AReadThatCannotLookAtTheFileSaysWhy) {
    test::AssetTestFolder folder;
    fs::create_symlink(folder.Path("loop"), folder.Path("loop"));
    std::string error;
    EXPECT_FALSE(AtomicFile::Read(folder.Path("loop/settings.json"), &error));
    EXPECT_NE(error.find("cannot reach"), std::string::npos) << error;
    EXPECT_FALSE(AtomicFile::Read(folder.Path("missing.json"), &error));
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace quillfen::engine
