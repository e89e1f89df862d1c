// The game binary itself, run as a player runs it: under a file-size limit it
// goes on (its writes fail and say so) instead of being killed at the first
// one, a missing data folder is told to a player without a developer's build
// hint, a second game on one data folder writes nothing there whatever stands
// at its lock file or is left in its owner file, and links at its temporaries'
// names are never written into. Skipped when the binary has not been built.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/AssetTestFolder.h"
#include "support/FolderContents.h"
#include "support/GameProcess.h"
#include "support/PlantedInPlace.h"

namespace quillfen::test {
namespace {

namespace fs = std::filesystem;

// In a forked child: becomes `binary` with `args` in `folder` (also its home and XDG folders), with a file-size
// limit when one is given.
[[noreturn]] void ExecGame(const fs::path& binary, const std::vector<std::string>& args, const fs::path& folder,
                           rlim_t fileSizeLimit) {
    ExecGameInFolder(binary, args, folder, "dummy", [fileSizeLimit] {
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
}

// Runs `binary` with `args` in `folder` (also its home and XDG folders), with a file-size limit when one is given.
GameRun RunGame(const fs::path& binary, const std::vector<std::string>& args, const fs::path& folder,
                rlim_t fileSizeLimit = RLIM_INFINITY) {
    return RunGameInFolder(binary, args, folder, "dummy", [fileSizeLimit] {
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
}

class GameBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = FindGameBinary(binary); !why.empty()) GTEST_SKIP() << why;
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

std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The data folder a link whose target is missing (a mount that comes late): the game plays on, says why
// once (not every frame), and when the target comes back the player's saves there are as they were.
TEST_F(GameBinaryTest, ADataFolderBehindADanglingLinkIsHeldAndKept) {
    const GameRun first = RunGame(binary, {"--headless", "--frames", "300"}, folder.Path());
    ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.output;
    const fs::path data = folder.Path("data/quillfen");
    const std::map<std::string, std::string> before = FilesUnder(data);
    ASSERT_TRUE(before.contains("saves/quillfen.playerdata")) << first.output;

    fs::create_directories(folder.Path("mount"));
    fs::rename(data, folder.Path("mount/quillfen"));
    fs::create_symlink(folder.Path("mount/quillfen"), data);
    fs::rename(folder.Path("mount"), folder.Path("mount-later"));  // the link's target is gone
    const GameRun run = RunGame(binary, {"--headless", "--frames", "900"}, folder.Path());
    ASSERT_FALSE(WIFSIGNALED(run.status)) << "killed by signal " << WTERMSIG(run.status) << "\n" << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("which is not there"), std::string::npos) << run.output;
    EXPECT_LE(Occurrences(run.output, "which is not there"), 8u) << run.output;
    EXPECT_EQ(run.output.find("存档文件不存在"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(folder.Path("mount")));  // nothing made at the missing target

    fs::rename(folder.Path("mount-later"), folder.Path("mount"));  // the target comes back
    EXPECT_EQ(FilesUnder(folder.Path("mount/quillfen")), before);
}

// A game running beside the test, its output in a file, as a player's first game is while a second starts;
// killed with SIGKILL when the test says so, or when it goes.
class RunningGame {
public:
    RunningGame(const fs::path& binary, const std::vector<std::string>& args, const fs::path& folder,
                const fs::path& output, const std::function<void()>& beforeExec = {}) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
            if (beforeExec) beforeExec();
            ExecGame(binary, args, folder, RLIM_INFINITY);
        }
        ::close(out);
    }
    ~RunningGame() { Kill(); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    pid_t Pid() const { return pid_; }
    // False once the process has ended.
    bool Running() {
        if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) != 0) pid_ = -1;  // ended, and reaped
        return pid_ > 0;
    }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// Every file under `folder` with its inode and change time: a file written again, even with the same bytes,
// is replaced by the rename of its temporary and so shows another.
std::map<std::string, std::string> StampsUnder(const fs::path& folder) {
    std::map<std::string, std::string> stamps;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat info {};
        if (!entry.is_regular_file() || ::stat(entry.path().c_str(), &info) != 0) continue;
        stamps[fs::relative(entry.path(), folder).string()] =
            std::to_string(info.st_ino) + "@" + std::to_string(info.st_ctim.tv_sec) + "." +
            std::to_string(info.st_ctim.tv_nsec);
    }
    return stamps;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits until `first` has made its records in `data` and settled (no file written again for a second), and
// gives the stamps of its files then (the analytics log aside, which both games only append to).
void AwaitSettled(RunningGame& first, const fs::path& data, const fs::path& output,
                  std::map<std::string, std::string>& stamps) {
    for (int wait = 0; wait < 600; ++wait) {
        ASSERT_TRUE(first.Running()) << Contents(output);
        ::usleep(100'000);
        if (!fs::exists(data / "saves/quillfen.playerdata") || !fs::exists(data / "saves/quillfen.basegamedata"))
            continue;
        std::map<std::string, std::string> now = StampsUnder(data);
        now.erase("analytics.jsonl");
        if (now == stamps) return;
        stamps = std::move(now);
        ::usleep(900'000);
    }
}

// Two games on one data folder: the second says the folder is in use, plays on and writes nothing there, so
// every file stays byte for byte as the first wrote it (the analytics log, which both only append to, keeps
// the first's lines); once the first is killed, the system has dropped its lock and a new start owns the folder.
TEST_F(GameBinaryTest, ASecondGameOnOneDataFolderSaysSoAndWritesNothing) {
    const fs::path data = folder.Path("data/quillfen");
    const fs::path analytics = "analytics.jsonl";
    RunningGame first(binary, {"--headless", "--frames", "1000000000"}, folder.Path(), folder.Path("first.txt"));
    std::map<std::string, std::string> stamps;
    ASSERT_NO_FATAL_FAILURE(AwaitSettled(first, data, folder.Path("first.txt"), stamps));
    std::map<std::string, std::string> before = FilesUnder(data);
    before.erase(analytics.string());
    ASSERT_TRUE(before.contains("saves/quillfen.playerdata")) << Contents(folder.Path("first.txt"));
    const std::string firstEvents = Contents(data / analytics);
    const fs::path settings = folder.Path("config/quillfen/settings.json");
    const bool hadSettings = fs::exists(settings);
    const std::string settingsBefore = Contents(settings);

    const GameRun second = RunGame(binary, {"--headless", "--frames", "600"}, folder.Path());
    ASSERT_TRUE(WIFEXITED(second.status)) << second.output;
    EXPECT_EQ(WEXITSTATUS(second.status), 0) << second.output;
    EXPECT_NE(second.output.find("is in use: another game (process " + std::to_string(first.Pid()) + ") uses it"),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("saves nothing"), std::string::npos) << second.output;
    ASSERT_TRUE(first.Running()) << Contents(folder.Path("first.txt"));
    std::map<std::string, std::string> after = FilesUnder(data);
    after.erase(analytics.string());
    EXPECT_EQ(after, before) << "the second game wrote into the first's data folder";
    std::map<std::string, std::string> stampsAfter = StampsUnder(data);
    stampsAfter.erase(analytics.string());
    EXPECT_EQ(stampsAfter, stamps) << "the second game wrote the first's files again";
    EXPECT_TRUE(Contents(data / analytics).starts_with(firstEvents));
    EXPECT_EQ(fs::exists(settings), hadSettings);
    EXPECT_EQ(Contents(settings), settingsBefore);

    const pid_t firstPid = first.Pid();
    first.Kill();
    const GameRun next = RunGame(binary, {"--headless", "--frames", "60"}, folder.Path());
    ASSERT_TRUE(WIFEXITED(next.status)) << next.output;
    EXPECT_EQ(WEXITSTATUS(next.status), 0) << next.output;
    EXPECT_EQ(next.output.find("is in use"), std::string::npos) << next.output;
    EXPECT_NE(Contents(data / ".lock"), std::to_string(firstPid) + "\n") << "the new start took the lock";
}

// A `.lock` that is not the game's own file, or one it may not write: a hard or symbolic link to the player's
// file, a folder, a file a first start under sudo left (root's, mode 444). Two games still never share the
// folder: the first holds it (through a read-only descriptor, or the owner file made with O_EXCL in its
// stead), the second says the folder is in use, naming the first, and writes nothing there, and the player's file keeps
// its bytes and its one other name. The game runs as a player (no power over permissions, even as root).
TEST_F(GameBinaryTest, ALockFileThatIsNotTheGamesOwnStillKeepsASecondGameOut) {
    const PlantedInPlace readOnly{"read-only", [](const fs::path&, const fs::path& lock) {
                                      std::ofstream(lock) << "2263\n";  // a long-gone first start's id
                                      fs::permissions(
                                          lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                                  }};
    const auto asAPlayer = [] {
        if (!DropPermissionOverride()) ::_exit(122);
    };
    for (const PlantedInPlace& c : {kHardLinkInPlace, kSymbolicLinkInPlace, kFolderInPlace, readOnly}) {
        SCOPED_TRACE(c.name);
        AssetTestFolder home;
        const fs::path data = home.Path("data/quillfen");
        fs::create_directories(data);
        const fs::path notes = home.Path("notes.txt");
        std::ofstream(notes) << "the player's own notes";
        c.lay(notes, data / ".lock");
        const std::uintmax_t names = fs::hard_link_count(notes);

        RunningGame first(binary, {"--headless", "--frames", "1000000000"}, home.Path(), home.Path("first.txt"),
                          asAPlayer);
        std::map<std::string, std::string> stamps;
        ASSERT_NO_FATAL_FAILURE(AwaitSettled(first, data, home.Path("first.txt"), stamps));
        const GameRun second =
            RunGameInFolder(binary, {"--headless", "--frames", "300"}, home.Path(), "dummy", asAPlayer);
        ASSERT_TRUE(WIFEXITED(second.status)) << second.output;
        EXPECT_EQ(WEXITSTATUS(second.status), 0) << second.output;
        // The running owner, never an id an earlier start left in a `.lock` the owner could not write.
        EXPECT_NE(second.output.find("is in use: another game (process " + std::to_string(first.Pid()) + ") uses it"),
                  std::string::npos)
            << second.output;
        ASSERT_TRUE(first.Running()) << Contents(home.Path("first.txt"));
        std::map<std::string, std::string> after = StampsUnder(data);
        after.erase("analytics.jsonl");
        EXPECT_EQ(after, stamps) << "the second game wrote into the first's data folder";
        first.Kill();
        EXPECT_EQ(Contents(notes), "the player's own notes");
        EXPECT_EQ(fs::hard_link_count(notes), names);
        EXPECT_EQ(Contents(home.Path("first.txt")).find("no lock on the data folder"), std::string::npos)
            << Contents(home.Path("first.txt"));
    }
}

// Waits (at most `seconds`) until `done` holds; false when it never did.
bool AwaitThat(const std::function<bool()>& done, int seconds) {
    for (int wait = 0; wait < seconds * 20; ++wait) {
        if (done()) return true;
        ::usleep(50'000);
    }
    return done();
}

// The second of two games on one data folder says the folder is in use, naming the first, and writes
// nothing there (the lock files aside, which it looks at).
void ExpectASecondGameWritesNothing(const fs::path& binary, const fs::path& home, RunningGame& first,
                                    const std::map<std::string, std::string>& stamps) {
    const fs::path data = home / "data/quillfen";
    const GameRun second = RunGameInFolder(binary, {"--headless", "--frames", "300"}, home);
    ASSERT_TRUE(WIFEXITED(second.status)) << second.output;
    EXPECT_EQ(WEXITSTATUS(second.status), 0) << second.output;
    EXPECT_NE(second.output.find("is in use: another game (process " + std::to_string(first.Pid()) + ") uses it"),
              std::string::npos)
        << second.output;
    ASSERT_TRUE(first.Running()) << Contents(home / "first.txt");
    std::map<std::string, std::string> after = StampsUnder(data);
    std::map<std::string, std::string> before = stamps;
    for (auto* files : {&after, &before})
        for (const char* lock : {"analytics.jsonl", ".lock"}) files->erase(lock);
    EXPECT_EQ(after, before) << "the second game wrote into the first's data folder";
}

// With `slow` held by a test hook until `go` exists, a second game starts in `home` and owns the folder; once
// `slow` goes on, it meets the second's record and says the folder is in use, the second says nothing of the
// kind, and the second's record is left to it.
void ExpectAGameStartedMeanwhileOwns(const fs::path& binary, const fs::path& home, RunningGame& slow,
                                     const fs::path& go) {
    const fs::path data = home / "data/quillfen";
    ASSERT_TRUE(slow.Running()) << Contents(home / "slow.txt");
    RunningGame second(binary, {"--headless", "--frames", "1000000000"}, home, home / "second.txt");
    const std::string named = std::to_string(second.Pid()) + "\n";
    ASSERT_TRUE(AwaitThat([&] { return !second.Running() || Contents(data / ".lock.pid").starts_with(named); }, 120))
        << Contents(home / "second.txt");
    ASSERT_TRUE(second.Running()) << Contents(home / "second.txt");
    std::ofstream(go) << "";
    const std::string outOf = "is in use: another game (process " + std::to_string(second.Pid()) + ") uses it";
    EXPECT_TRUE(AwaitThat([&] { return Contents(home / "slow.txt").find(outOf) != std::string::npos; }, 60))
        << Contents(home / "slow.txt");
    ASSERT_TRUE(slow.Running() && second.Running());
    EXPECT_EQ(Contents(home / "second.txt").find("is in use"), std::string::npos) << Contents(home / "second.txt");
    EXPECT_TRUE(Contents(data / ".lock.pid").starts_with(named)) << "the owner's record is left to it";
}

// A first game in a fresh home, settled there, for each form of the lock: the flock, and the owner file alone
// (`.lock` a folder). `lay` puts what the case needs into the data folder before the game starts; `check`
// gets the home, the data folder, the game and the stamps of its files.
using SettledCheck = std::function<void(bool flocked, AssetTestFolder& home, const fs::path& data, RunningGame& first,
                                        const std::map<std::string, std::string>& stamps)>;
void InEachLockForm(const fs::path& binary, const std::function<void(const fs::path& data)>& lay,
                    const SettledCheck& check) {
    for (const bool flocked : {true, false}) {
        SCOPED_TRACE(flocked ? "flock" : "owner file only");
        AssetTestFolder home;
        const fs::path data = home.Path("data/quillfen");
        fs::create_directories(flocked ? data : data / ".lock");
        if (lay) lay(data);
        RunningGame first(binary, {"--headless", "--frames", "1000000000"}, home.Path(), home.Path("first.txt"));
        std::map<std::string, std::string> stamps;
        ASSERT_NO_FATAL_FAILURE(AwaitSettled(first, data, home.Path("first.txt"), stamps));
        check(flocked, home, data, first, stamps);
    }
}

// A leftover owner file that names a living process (pid 1; a process that started before the file was
// written) but proves no running game: the game removes it, owns the folder and saves, and a second game
// is kept out by it.
TEST_F(GameBinaryTest, ALeftoverOwnerFileNeverKeepsTheGameFromSaving) {
    const pid_t sleeper = ::fork();  // a live process, started before the file names it
    if (sleeper == 0) {
        ::pause();
        ::_exit(0);
    }
    for (const pid_t named : {pid_t(1), sleeper}) {
        SCOPED_TRACE("names process " + std::to_string(named));
        AssetTestFolder home;
        const fs::path data = home.Path("data/quillfen");
        fs::create_directories(data);
        std::ofstream(data / ".lock.pid") << named << "\n";
        RunningGame first(binary, {"--headless", "--frames", "1000000000"}, home.Path(), home.Path("first.txt"));
        std::map<std::string, std::string> stamps;
        ASSERT_NO_FATAL_FAILURE(AwaitSettled(first, data, home.Path("first.txt"), stamps));
        const std::string firstOutput = Contents(home.Path("first.txt"));
        EXPECT_EQ(firstOutput.find("is in use"), std::string::npos) << firstOutput;
        ASSERT_TRUE(fs::exists(data / "saves/quillfen.playerdata")) << firstOutput;
        EXPECT_TRUE(Contents(data / ".lock.pid").starts_with(std::to_string(first.Pid()) + "\n"));
        ASSERT_NO_FATAL_FAILURE(ExpectASecondGameWritesNothing(binary, home.Path(), first, stamps));
    }
    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
}

// A game stalled between writing its owner file and putting it in place (held by the test's hook until a
// file appears): a second game that comes meanwhile finds no half-made file to judge stale; exactly one of
// the two owns the folder, and the other says so.
TEST_F(GameBinaryTest, AGameStalledWhileTakingTheOwnerFileLetsNoSecondOwner) {
    if (!QUILLFEN_DEBUG_TOOLS) GTEST_SKIP() << "the stall hook is in debug builds only";
    const fs::path data = folder.Path("data/quillfen");
    fs::create_directories(data / ".lock");  // no flock there: the owner file is the lock
    const fs::path go = folder.Path("go");
    RunningGame slow(binary, {"--headless", "--frames", "1000000000"}, folder.Path(), folder.Path("slow.txt"),
                     [&go] { ::setenv("QUILLFEN_TEST_LOCK_STALL_UNTIL", go.c_str(), 1); });
    const auto taking = [&data] {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data, ec))
            if (entry.path().filename().string().starts_with(".lock.pid")) return true;
        return false;
    };
    ASSERT_TRUE(AwaitThat([&] { return !slow.Running() || taking(); }, 120)) << Contents(folder.Path("slow.txt"));
    ASSERT_NO_FATAL_FAILURE(ExpectAGameStartedMeanwhileOwns(binary, folder.Path(), slow, go));
}

// A game killed while its parent has not yet waited on it (a zombie: its id and start time still answer):
// the next start owns the folder and saves, with the flock and with the owner file alone.
TEST_F(GameBinaryTest, AGameKilledAndNotYetReapedNeverKeepsTheNextFromSaving) {
    InEachLockForm(binary, {}, [&](bool, AssetTestFolder& home, const fs::path& data, RunningGame& first,
                                   const std::map<std::string, std::string>&) {
        ASSERT_TRUE(Contents(data / ".lock.pid").starts_with(std::to_string(first.Pid()) + "\n"));
        ::kill(first.Pid(), SIGKILL);  // not waited on: a zombie until the test reaps it
        const auto zombie = [&first] {
            const std::string stat = Contents("/proc/" + std::to_string(first.Pid()) + "/stat");
            const std::size_t close = stat.rfind(')');
            return close != std::string::npos && stat.substr(close, 4) == ") Z ";
        };
        ASSERT_TRUE(AwaitThat(zombie, 10));
        fs::remove_all(data / "saves");
        const GameRun next = RunGameInFolder(binary, {"--headless", "--frames", "300"}, home.Path());
        ASSERT_TRUE(WIFEXITED(next.status)) << next.output;
        EXPECT_EQ(WEXITSTATUS(next.status), 0) << next.output;
        EXPECT_EQ(next.output.find("is in use"), std::string::npos) << next.output;
        EXPECT_NE(next.output.find("not yet waited on it"), std::string::npos) << next.output;
        EXPECT_TRUE(fs::is_regular_file(data / "saves/quillfen.playerdata")) << next.output;
    });
}

// A start held (by the test's hook) between judging a stale owner file and removing it, while a second game
// removes that file and puts its own record there: the held start removes only the file it judged, puts the
// second's record back, finds it and saves nothing. Exactly one of the two owns the folder.
TEST_F(GameBinaryTest, AStartHeldBetweenJudgingAndRemovingAStaleFileRemovesOnlyThatFile) {
    if (!QUILLFEN_DEBUG_TOOLS) GTEST_SKIP() << "the stall hook is in debug builds only";
    const fs::path data = folder.Path("data/quillfen");
    fs::create_directories(data / ".lock");      // no flock there: the owner file is the lock
    std::ofstream(data / ".lock.pid") << "1\n";  // stale: a bare id of an earlier build
    const fs::path go = folder.Path("go");
    RunningGame slow(binary, {"--headless", "--frames", "1000000000"}, folder.Path(), folder.Path("slow.txt"),
                     [&go] { ::setenv("QUILLFEN_TEST_LOCK_STALL_JUDGED_UNTIL", go.c_str(), 1); });
    const std::string held = "held for a test (QUILLFEN_TEST_LOCK_STALL_JUDGED_UNTIL)";
    ASSERT_TRUE(AwaitThat(
        [&] { return !slow.Running() || Contents(folder.Path("slow.txt")).find(held) != std::string::npos; }, 120))
        << Contents(folder.Path("slow.txt"));
    ASSERT_NO_FATAL_FAILURE(ExpectAGameStartedMeanwhileOwns(binary, folder.Path(), slow, go));
}

// An owner file another machine wrote (a home restored from an older computer): the game saves, leaves it,
// and holds the stand-in meanwhile, so a second game here is kept out, also where no flock can be had or
// `.lock` went during play.
TEST_F(GameBinaryTest, AnOwnerFileFromAnotherMachineLetsTheGameSaveAndKeepsASecondOut) {
    const std::string elsewhere = "4242\nstart 1\nboot 00000000-0000-0000-0000-000000000001\nhost another-machine\n";
    const auto lay = [&elsewhere](const fs::path& data) { std::ofstream(data / ".lock.pid") << elsewhere; };
    InEachLockForm(binary, lay, [&](bool flocked, AssetTestFolder& home, const fs::path& data, RunningGame& first,
                                    const std::map<std::string, std::string>& stamps) {
        const std::string firstOutput = Contents(home.Path("first.txt"));
        EXPECT_NE(firstOutput.find("another machine (another-machine)"), std::string::npos) << firstOutput;
        EXPECT_TRUE(Contents(data / ".lock.pid.here").starts_with(std::to_string(first.Pid()) + "\n"));
        EXPECT_EQ(Contents(data / ".lock.pid"), elsewhere);
        if (flocked) fs::remove(data / ".lock");
        ASSERT_NO_FATAL_FAILURE(ExpectASecondGameWritesNothing(binary, home.Path(), first, stamps));
    });
}

// A data folder copied while its game runs (a second profile): a game on the copy owns the copy and saves,
// while the original stays its game's.
TEST_F(GameBinaryTest, ACopyOfTheDataFolderMadeWhileItsGameRunsSaves) {
    InEachLockForm(binary, {}, [&](bool, AssetTestFolder& home, const fs::path& data, RunningGame& first,
                                   const std::map<std::string, std::string>& stamps) {
        AssetTestFolder other;
        fs::create_directories(other.Path("data"));
        fs::copy(data, other.Path("data/quillfen"), fs::copy_options::recursive);
        ASSERT_TRUE(Contents(other.Path("data/quillfen/.lock.pid")).starts_with(std::to_string(first.Pid()) + "\n"));
        fs::remove_all(other.Path("data/quillfen/saves"));
        const GameRun copy = RunGameInFolder(binary, {"--headless", "--frames", "300"}, other.Path());
        ASSERT_TRUE(WIFEXITED(copy.status)) << copy.output;
        EXPECT_EQ(WEXITSTATUS(copy.status), 0) << copy.output;
        EXPECT_EQ(copy.output.find("is in use"), std::string::npos) << copy.output;
        EXPECT_TRUE(fs::is_regular_file(other.Path("data/quillfen/saves/quillfen.playerdata"))) << copy.output;
        ASSERT_NO_FATAL_FAILURE(ExpectASecondGameWritesNothing(binary, home.Path(), first, stamps));
    });
}

// A folder at `.lock.pid` beside the flock: left as it is; the log says so, then that another copy cannot be
// ruled out, and never that it is removed.
TEST_F(GameBinaryTest, AFolderAtTheOwnerFilesNameIsLeftAndSaid) {
    const fs::path data = folder.Path("data/quillfen");
    fs::create_directories(data / ".lock.pid");
    std::ofstream(data / ".lock.pid/notes.txt") << "the player's own notes";
    const GameRun run = RunGameInFolder(binary, {"--headless", "--frames", "120"}, folder.Path());
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(
        run.output.find("a folder stands at its name (left as it is); another copy of the game cannot be ruled out"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("removed"), std::string::npos) << run.output;
    EXPECT_EQ(Contents(data / ".lock.pid/notes.txt"), "the player's own notes");
}

// `.lock` removed, replaced by a new file or by a folder while a game plays (a clean-up tool): a second game
// still meets the first as the owner, through the owner file the first holds beside its flock.
TEST_F(GameBinaryTest, ALockFileReplacedOrRemovedDuringPlayLetsNoSecondGameIn) {
    const std::map<std::string, std::function<void(const fs::path&)>> changes{
        {"removed", [](const fs::path& lock) { fs::remove(lock); }},
        {"replaced by a new file",
         [](const fs::path& lock) {
             std::ofstream(lock.string() + ".new") << "";
             fs::rename(lock.string() + ".new", lock);
         }},
        {"replaced by a folder",
         [](const fs::path& lock) {
             fs::remove(lock);
             fs::create_directories(lock);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        AssetTestFolder home;
        const fs::path data = home.Path("data/quillfen");
        RunningGame first(binary, {"--headless", "--frames", "1000000000"}, home.Path(), home.Path("first.txt"));
        std::map<std::string, std::string> stamps;
        ASSERT_NO_FATAL_FAILURE(AwaitSettled(first, data, home.Path("first.txt"), stamps));
        change(data / ".lock");
        ASSERT_NO_FATAL_FAILURE(ExpectASecondGameWritesNothing(binary, home.Path(), first, stamps));
    }
}

// Links put at the names of the game's temporaries before it starts (the process id is in `.lock`, so they
// can be laid for a running game too), hard links to the player's own file: every write (the saves, the
// device id, the settings) makes its temporary anew, so the player's file keeps its bytes and the game's
// files are its own.
TEST_F(GameBinaryTest, HardLinksAtTheTemporariesNamesAreNeverWrittenInto) {
    const fs::path data = folder.Path("data/quillfen");
    const fs::path settings = folder.Path("config/quillfen/settings.json");
    fs::create_directories(data / "saves");
    fs::create_directories(settings.parent_path());
    const fs::path notes = folder.Path("notes.txt");
    std::ofstream(notes) << "the player's own notes";
    const std::vector<fs::path> written{data / "saves/quillfen.playerdata", data / "saves/quillfen.basegamedata",
                                        data / "device-id", settings};
    const GameRun run = RunGameInFolder(binary, {"--headless", "--frames", "300"}, folder.Path(), "dummy", [&] {
        // This child becomes the game: its process id is the game's.
        const std::string pid = std::to_string(::getpid());
        fs::last_write_time(notes, fs::file_time_type::clock::now());  // never taken for a dead writer's
        for (const fs::path& file : written) {
            std::error_code ec;
            fs::create_hard_link(notes, file.string() + "." + pid + ".tmp", ec);
            if (ec) ::_exit(123);
        }
    });
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_EQ(Contents(notes), "the player's own notes");
    EXPECT_EQ(fs::hard_link_count(notes), 1u) << "a temporary's name still shares the player's file";
    for (const fs::path& file : written) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << run.output;
        EXPECT_EQ(fs::hard_link_count(file), 1u);
        EXPECT_NE(Contents(file), "the player's own notes");
    }
}

// The validator on data it cannot read: one message naming the folder and the real reason, exit 2, never
// an abort and never every table "missing".
TEST_F(GameBinaryTest, TheValidatorSaysWhyItCannotReadTheData) {
    const fs::path validator = binary.parent_path() / "quillfen-validate";
    if (!fs::is_regular_file(validator)) GTEST_SKIP() << validator << " is not built";
    struct Case {
        const char* name;
        const char* dataFolder;
        std::function<void(const fs::path&)> lay;
        const char* said;
    };
    const Case cases[] = {
        {"Config a link loop", "loop-config", [](const fs::path& dir) {
             fs::create_directories(dir);
             fs::create_symlink(dir / "Config", dir / "Config");
         }, "cannot reach"},
        {"the data folder a link loop", "loop-data", [](const fs::path& dir) { fs::create_symlink(dir, dir); },
         "cannot reach"},
        {"Config a file", "file-config", [](const fs::path& dir) {
             fs::create_directories(dir);
             std::ofstream(dir / "Config") << "x";
         }, "is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = folder.Path(c.dataFolder);
        c.lay(dir);
        const GameRun run = RunGame(validator, {dir.string()}, folder.Path());
        ASSERT_FALSE(WIFSIGNALED(run.status)) << "killed by signal " << WTERMSIG(run.status) << "\n" << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_NE(run.output.find((dir / "Config").string()), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("missing"), std::string::npos) << run.output;
        if (std::string_view(c.said) == "cannot reach") {
            EXPECT_NE(run.output.find("Too many levels of symbolic links"), std::string::npos) << run.output;
        }
    }
}

}  // namespace
}  // namespace quillfen::test
