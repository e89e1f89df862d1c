// The game binary over the folders it starts from, run as a player runs it:
// the bundles come from the folder beside the binary or the game ends naming
// that folder and the real reason (never a folder of the same name wherever it
// was started from); and in the window, text is drawn whatever the state of
// the data folder, since the fonts are never written there. Skipped when the
// binary has not been built.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/AssetTestFolder.h"
#include "support/GameProcess.h"

namespace quillfen::test {
namespace {

namespace fs = std::filesystem;

constexpr int kNoCapabilityDrop = 122;

// Runs `binary` with `args` in `folder` (also its home and XDG folders). With `asAPlayer`, the process has
// no power to pass over a folder's permissions, even when the tests run as root.
GameRun RunGame(const fs::path& binary, const std::vector<std::string>& args, const fs::path& folder,
                bool asAPlayer = false, const char* videoDriver = "dummy") {
    return RunGameInFolder(binary, args, folder, videoDriver, [asAPlayer] {
        if (asAPlayer && !DropPermissionOverride()) ::_exit(kNoCapabilityDrop);
    });
}

class StartFoldersBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = FindGameBinary(binary); !why.empty()) GTEST_SKIP() << why;
        bundles = binary.parent_path() / "AssetBundles";
        if (!fs::is_directory(bundles)) GTEST_SKIP() << bundles << " is not built";
    }
    fs::path binary;
    fs::path bundles;
    AssetTestFolder folder;
};

// The folder beside the binary cannot be used: the game ends with a message naming that folder and why, even
// though the folder it was started from holds good bundles of the same name.
TEST_F(StartFoldersBinaryTest, TheBundlesBesideTheBinaryOrAnEndNamingThemAndWhy) {
    fs::create_symlink(bundles, folder.Path("AssetBundles"));  // good bundles where the game is started from
    struct Case {
        const char* name;
        std::function<void(const fs::path& beside)> lay;
        const char* said;  // after the folder's name
        bool asAPlayer = false;
    };
    const Case cases[] = {
        {"none beside the binary", [](const fs::path&) {}, "' is not there"},
        {"a file beside the binary", [](const fs::path& beside) { std::ofstream(beside) << "x"; },
         "' is not a folder"},
        {"a link loop beside the binary", [](const fs::path& beside) { fs::create_symlink(beside, beside); },
         "' cannot be reached: Too many levels of symbolic links"},
        {"a folder the game may not read",
         [](const fs::path& beside) {
             fs::create_directories(beside);
             ::chmod(beside.c_str(), 0);
         },
         "' cannot be read: Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A link of the binary in a folder of its own, inside the build folder (one file system).
        const fs::path place = binary.parent_path() / ("start-folders-test-" + std::to_string(::getpid()));
        fs::remove_all(place);
        fs::create_directories(place);
        fs::create_hard_link(binary, place / "quillfen");
        const fs::path beside = place / "AssetBundles";
        c.lay(beside);
        const GameRun run = RunGame(place / "quillfen", {"--headless", "--frames", "1"}, folder.Path(), c.asAPlayer);
        ::chmod(beside.c_str(), 0755);
        fs::remove_all(place);
        if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == kNoCapabilityDrop) {
            GTEST_SKIP() << "the tests run as root and cannot give up passing over permissions";
        }
        ASSERT_FALSE(WIFSIGNALED(run.status)) << "killed by signal " << WTERMSIG(run.status) << "\n" << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
        EXPECT_NE(run.output.find("quillfen: the game's tables did not load:"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("'" + beside.string() + c.said), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("has no manifest"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("the data folder ''"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("'AssetBundles'"), std::string::npos) << "the folder it was started from\n"
                                                                         << run.output;
    }
}

// In the window, the fonts come from the bundles' bytes: a data folder behind a dangling link costs no text.
TEST_F(StartFoldersBinaryTest, TheWindowHasItsFontsWhateverTheDataFolder) {
    fs::create_symlink(folder.Path("mount-not-there"), folder.Path("data"));
    const GameRun run = RunGame(binary, {"--frames", "120"}, folder.Path());
    if (run.output.find("running headless instead") != std::string::npos)
        GTEST_SKIP() << "no window under the dummy video driver: " << run.output;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("window closed after 120 frames"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("could not be written"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("not registered"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("texts are not drawn"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace quillfen::test
