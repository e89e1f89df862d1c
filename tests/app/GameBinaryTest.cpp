// The game binary itself, run as a player runs it: under a file-size limit it
// goes on (its writes fail and say so) instead of being killed at the first
// one, and a missing data folder is told to a player without a developer's
// build hint. Skipped when the binary has not been built.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/AssetTestFolder.h"

namespace quillfen::test {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = 0;
    std::string output;  // stdout and stderr
};

// Runs `binary` with `args` in `folder` (also its home and XDG folders), with a file-size limit when one is given.
GameRun RunGame(const fs::path& binary, const std::vector<std::string>& args, const fs::path& folder,
            rlim_t fileSizeLimit = RLIM_INFINITY) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return GameRun{-1, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        if (::chdir(folder.c_str()) != 0) ::_exit(120);
        ::setenv("HOME", folder.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(121);
    }
    ::close(pipeFds[1]);
    GameRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, std::size_t(n));
    ::close(pipeFds[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

class GameBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("QUILLFEN_BINARY_DIR");
        if (!dir) GTEST_SKIP() << "QUILLFEN_BINARY_DIR is not set (ctest sets it)";
        binary = fs::path(dir) / "quillfen";
        if (!fs::is_regular_file(binary)) GTEST_SKIP() << binary << " is not built";
    }
    fs::path binary;
    AssetTestFolder folder;
};

TEST_F(GameBinaryTest, UnderAFileSizeLimitTheGameGoesOnAndSaysWhy) {
    const GameRun run = RunGame(binary, {"--until-start-screen"}, folder.Path(), 16);
    ASSERT_FALSE(WIFSIGNALED(run.status)) << "killed by signal " << WTERMSIG(run.status) << "\n" << run.output;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("start screen shown after"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("File too large"), std::string::npos) << run.output;
}

// Without its data a player's game says so; how to build the data is for a developer's build tree.
TEST_F(GameBinaryTest, TheBuildHintIsOnlyForADevelopersBuildTree) {
    for (const bool buildTree : {false, true}) {
        SCOPED_TRACE(buildTree ? "build tree" : "installed");
        // A link of the binary in a folder without the bundles, inside the build folder (one file system).
        const fs::path place = binary.parent_path() / ("game-binary-test-" + std::to_string(::getpid()));
        fs::remove_all(place);
        fs::create_directories(place);
        fs::create_hard_link(binary, place / "quillfen");
        if (buildTree) std::ofstream(place / "CMakeCache.txt") << "";
        const GameRun run = RunGame(place / "quillfen", {"--headless", "--frames", "1"}, folder.Path());
        fs::remove_all(place);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
        EXPECT_NE(run.output.find("the game's tables did not load"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("cmake --build") != std::string::npos, buildTree) << run.output;
    }
}

}  // namespace
}  // namespace quillfen::test
