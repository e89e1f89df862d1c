// Whole-file writes: what is removed of the temporaries that killed writers left,
// a read that cannot even look at its file is an error, not a missing file, and a
// failed write names the step that failed.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/AtomicFile.h"
#include "support/AssetTestFolder.h"
#include "support/PlantedInPlace.h"

namespace quillfen::engine {
namespace {

namespace fs = std::filesystem;

pid_t DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Only the game's own temporaries of the very name the caller gives ("<name>.<pid>.tmp", a regular file of one
// name, its writer gone) go; whatever else merely looks alike stays.
TEST(AtomicFile, RemovesOnlyTheTemporariesOfThatNameWhoseWritersAreGone) {
    test::AssetTestFolder folder;
    const std::string dead = std::to_string(DeadProcess());
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {"content.bin." + dead + ".tmp", true},
        {"content.bin." + running + ".tmp", false},  // its writer may be writing it now
        {"content.bin." + own + ".tmp", false},      // this process's own, written just now
        {"content.bin.88888888.tmp", true},          // no such process (above the system's largest id)
        {"content.binary." + dead + ".tmp", false},  // another file's name that starts alike
        {"content.binary.88888888.tmp", false},
        {"content.bin-backup.77777777.tmp", false},
        {"content.bin.bak." + dead + ".tmp", false},  // a temporary of "content.bin.bak"
        {"old.content.bin." + dead + ".tmp", false},
        {"content.bin.12ab.tmp", false},
        {"content.bin.0" + dead + ".tmp", false},  // no id TempPathFor writes
        {"content.bin..tmp", false},
        {"content.bin.tmp", false},
        {"content.bin." + dead, false},
        {"content.bin." + dead + ".tmp.keep", false},
        {"notes.txt", false},
    };
    for (const auto& c : cases) folder.Write(c.name, "partial");
    // No regular file of one name: not the game's, whatever its name.
    const std::string folderThere = "content.bin.99999991.tmp";
    const std::string linkThere = "content.bin.99999992.tmp";
    const std::string hardLinkThere = "content.bin.99999993.tmp";
    fs::create_directories(folder.Path(folderThere));
    fs::create_symlink(folder.Path("notes.txt"), folder.Path(linkThere));
    fs::create_hard_link(folder.Path("notes.txt"), folder.Path(hardLinkThere));

    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path(), "content.bin"), 2);
    for (const auto& c : cases) EXPECT_EQ(folder.Exists(c.name), !c.removed) << c.name;
    for (const std::string& name : {folderThere, linkThere, hardLinkThere}) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path(name)))) << name;
    }
    // This process id's from before it started: an earlier process had the id.
    const std::string ownEarlier = "content.bin." + own + ".tmp";
    fs::last_write_time(folder.Path(ownEarlier), fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path(), "content.bin"), 1);
    EXPECT_FALSE(folder.Exists(ownEarlier));
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path("none"), "content.bin"), 0);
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

// "No such file" through a link whose target is missing, or with a file where a folder of the path should
// be, is no empty place: the read says why, so that no caller takes it for a first start.
TEST(AtomicFile, ADanglingLinkOrAFileInThePathIsNoMissingFile) {
    test::AssetTestFolder folder;
    fs::create_symlink(folder.Path("not-yet-mounted"), folder.Path("data"));
    std::ofstream(folder.Path("plain")) << "a file";
    std::string error;
    EXPECT_FALSE(AtomicFile::Read(folder.Path("data/device-id"), &error));
    EXPECT_NE(error.find("is a link to " + folder.Path("not-yet-mounted").string() + ", which is not there"),
              std::string::npos)
        << error;
    EXPECT_EQ(AtomicFile::DanglingLinkOn(folder.Path("data/saves/x")), folder.Path("data"));
    EXPECT_FALSE(AtomicFile::Read(folder.Path("plain/settings.json"), &error));
    EXPECT_NE(error.find("a part of its path is a file"), std::string::npos) << error;
    // A link that leads to a folder: a name missing beyond it is simply missing.
    fs::create_directories(folder.Path("real"));
    fs::create_symlink(folder.Path("real"), folder.Path("linked"));
    EXPECT_FALSE(AtomicFile::Read(folder.Path("linked/none"), &error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(AtomicFile::DanglingLinkOn(folder.Path("linked/none")));
    // Nothing is made at a link's missing target: a mount that comes late finds its place as it was.
    EXPECT_FALSE(AtomicFile::Write(folder.Path("data/device-id"), "id\n", &error));
    EXPECT_FALSE(fs::exists(folder.Path("not-yet-mounted")));
}

// A read takes at most its bound: a larger file (here one that is sparse, so the test costs no disk) is
// refused without reading it, and says so.
TEST(AtomicFile, AReadIsBounded) {
    test::AssetTestFolder folder;
    const fs::path big = folder.Path("settings.json");
    std::ofstream(big) << "{}";
    fs::resize_file(big, 400u * 1024u * 1024u);
    std::string error;
    bool tooLarge = false;
    EXPECT_FALSE(AtomicFile::Read(big, &error, 1024 * 1024, &tooLarge));
    EXPECT_TRUE(tooLarge);
    EXPECT_NE(error.find("is larger than 1048576 bytes"), std::string::npos) << error;
    std::ofstream(folder.Path("small")) << "12345";
    EXPECT_EQ(AtomicFile::Read(folder.Path("small"), &error, 5, &tooLarge), "12345");
    EXPECT_FALSE(tooLarge);
    EXPECT_FALSE(AtomicFile::Read(folder.Path("small"), &error, 4, &tooLarge));
    EXPECT_TRUE(tooLarge);
}

// A file that is a link (the player keeps the save or the settings elsewhere) is written through: the
// target is replaced atomically in its own folder, the link stays a link and never goes stale.
TEST(AtomicFile, AWriteThroughALinkReplacesItsTarget) {
    test::AssetTestFolder folder;
    fs::create_directories(folder.Path("synced"));
    fs::create_directories(folder.Path("config"));
    std::ofstream(folder.Path("synced/settings.json")) << "old";
    fs::create_symlink("../synced/settings.json", folder.Path("config/settings.json"));  // relative
    fs::create_symlink(folder.Path("config/settings.json"), folder.Path("config/second"));  // a link to the link
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(folder.Path("config/second"), "new", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder.Path("config/settings.json")));
    EXPECT_TRUE(fs::is_symlink(folder.Path("config/second")));
    EXPECT_EQ(AtomicFile::Read(folder.Path("synced/settings.json")), "new");
    EXPECT_EQ(AtomicFile::Read(folder.Path("config/settings.json")), "new");
    // No temporary stays in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("synced")), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("config")), fs::directory_iterator()), 2);
    // A link whose target's folder is missing is refused with why, a loop too; neither is replaced.
    fs::create_symlink(folder.Path("gone/settings.json"), folder.Path("config/dangling"));
    EXPECT_FALSE(AtomicFile::Write(folder.Path("config/dangling"), "x", &error));
    EXPECT_NE(error.find("whose folder is not there"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(folder.Path("config/dangling")));
    fs::create_symlink(folder.Path("config/loop"), folder.Path("config/loop"));
    EXPECT_FALSE(AtomicFile::Write(folder.Path("config/loop"), "x", &error));
    EXPECT_NE(error.find("loop"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(folder.Path("config/loop")));
}

// What a name led to is kept by its writer, and a write that would land elsewhere is told apart: a link
// put in place of the file, a link retargeted, another file moved in. The game's own rename gives a new
// inode every time, so the identity that counts is the one the last write handed back.
TEST(AtomicFile, AChangedTargetIsToldApartFromTheGamesOwnRename) {
    test::AssetTestFolder folder;
    const fs::path save = folder.Path("saves/quillfen.playerdata");
    const fs::path notes = folder.Path("notes.txt");
    const fs::path other = folder.Path("other.txt");
    std::ofstream(notes) << "the player's notes";
    std::ofstream(other) << "another file";
    AtomicFile::Identity known;
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(save, "first", &error, nullptr, &known)) << error;
    EXPECT_EQ(AtomicFile::IdentityOf(save), known);
    EXPECT_EQ(AtomicFile::WhyChanged(save, known), "");
    const AtomicFile::Identity first = known;
    ASSERT_TRUE(AtomicFile::Write(save, "second", &error, nullptr, &known)) << error;
    EXPECT_NE(known.inode, first.inode);                        // the rename put a new file there
    EXPECT_NE(AtomicFile::WhyChanged(save, first), "");         // so the first identity is stale
    EXPECT_EQ(AtomicFile::WhyChanged(save, known), "");         // and the re-save goes on

    const struct {
        const char* what;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"a link put in place of the file", [&] { fs::remove(save); fs::create_symlink(notes, save); }, true},
        {"another file moved in", [&] { fs::copy_file(other, folder.Path("x")); fs::rename(folder.Path("x"), save); },
         true},
        {"a hard link to another file", [&] { fs::remove(save); fs::create_hard_link(other, save); }, true},
        {"the file removed", [&] { fs::remove(save); }, false},
        {"nothing changed", [] {}, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(AtomicFile::Write(save, "game", &error, nullptr, &known)) << error;
        c.change();
        EXPECT_EQ(AtomicFile::WhyChanged(save, known).empty(), !c.changed) << c.what;
        fs::remove(save);
    }
    EXPECT_EQ(AtomicFile::Read(notes), "the player's notes");
    EXPECT_EQ(AtomicFile::Read(other), "another file");

    // A link the game wrote through: retargeted, it is another place; put back, the same again.
    const fs::path synced = folder.Path("synced");
    std::ofstream(synced) << "old";
    fs::create_symlink(synced, save);
    ASSERT_TRUE(AtomicFile::Write(save, "through", &error, nullptr, &known)) << error;
    EXPECT_EQ(known.target, synced);
    fs::remove(save);
    fs::create_symlink(notes, save);
    EXPECT_NE(AtomicFile::WhyChanged(save, known).find("leads to " + notes.string() + " now"), std::string::npos);
    fs::remove(save);
    fs::create_symlink(synced, save);
    EXPECT_EQ(AtomicFile::WhyChanged(save, known), "");

    // Where the game had made nothing, whatever stands there now is not its file.
    fs::remove(save);
    const AtomicFile::Identity none = *AtomicFile::IdentityOf(save);
    EXPECT_FALSE(none.present);
    EXPECT_EQ(AtomicFile::WhyChanged(save, none), "");
    fs::create_symlink(notes, save);
    EXPECT_NE(AtomicFile::WhyChanged(save, none), "");
    fs::remove(save);
    std::ofstream(save) << "a file the game did not make";
    EXPECT_NE(AtomicFile::WhyChanged(save, none).find("the game did not make"), std::string::npos);
}

// A write that replaces a file keeps that file's permission bits, whatever the umask: a save the player made
// private stays private. Through a link, the mode is the target's. A new file takes the umask's.
TEST(AtomicFile, AReplacedFileKeepsItsMode) {
    test::AssetTestFolder folder;
    const ::mode_t before = ::umask(022);
    auto modeOf = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    };
    const fs::path save = folder.Path("quillfen.playerdata");
    ASSERT_TRUE(AtomicFile::Write(save, "first"));
    EXPECT_EQ(modeOf(save), 0644u);
    for (const ::mode_t mode : {::mode_t{0600}, ::mode_t{0640}, ::mode_t{0400}, ::mode_t{0664}, ::mode_t{0755}}) {
        SCOPED_TRACE(std::to_string(mode));
        ASSERT_EQ(::chmod(save.c_str(), mode), 0);
        std::string error;
        ASSERT_TRUE(AtomicFile::Write(save, "again", &error)) << error;
        EXPECT_EQ(modeOf(save), mode);
        EXPECT_EQ(AtomicFile::Read(save), "again");
    }
    // Set-id bits are a program's, never a data file's: not carried.
    ASSERT_EQ(::chmod(save.c_str(), 04750), 0);
    ASSERT_TRUE(AtomicFile::Write(save, "again"));
    EXPECT_EQ(modeOf(save), 0750u);
    // Through a link: the file it leads to keeps its mode.
    const fs::path real = folder.Path("real.bin");
    ASSERT_TRUE(AtomicFile::Write(real, "old"));
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    fs::create_symlink("real.bin", folder.Path("link.bin"));
    ASSERT_TRUE(AtomicFile::Write(folder.Path("link.bin"), "new"));
    EXPECT_EQ(modeOf(real), 0600u);
    ::umask(before);
}

// Whatever stands at the temporary's name (a link of either kind put there, a killed write's leftover)
// is never written into: the temporary is made new, so the file a link leads to keeps its bytes, and the
// save holds what was written.
TEST(AtomicFile, TheTemporaryIsANewFileWhateverStandsAtItsName) {
    const test::PlantedInPlace leftover{
        "a leftover", [](const fs::path&, const fs::path& temp) { std::ofstream(temp) << "half a save"; }};
    for (const test::PlantedInPlace& c : {test::kSymbolicLinkInPlace, test::kHardLinkInPlace, leftover}) {
        SCOPED_TRACE(c.name);
        test::AssetTestFolder folder;
        const fs::path save = folder.Path("quillfen.playerdata");
        const fs::path notes = folder.Path("notes.txt");
        std::ofstream(notes) << "notes";
        c.lay(notes, AtomicFile::TempPathFor(save));
        std::string error;
        ASSERT_TRUE(AtomicFile::Write(save, "save", &error)) << error;
        EXPECT_EQ(AtomicFile::Read(notes), "notes");
        EXPECT_EQ(fs::hard_link_count(notes), 1u);
        EXPECT_EQ(AtomicFile::Read(save), "save");
        EXPECT_EQ(fs::hard_link_count(save), 1u);
        EXPECT_FALSE(fs::exists(fs::symlink_status(AtomicFile::TempPathFor(save))));
    }
}

// On a read-only file system (a bind mount of the folder in a mount namespace of a child's own) a write says
// what refused it: the removal of a leftover only where one stands, else the temporary that cannot be made.
// Skipped where the system gives the child no mount namespace.
TEST(AtomicFile, OnAReadOnlyFileSystemTheErrorSaysWhatFailed) {
    test::AssetTestFolder folder;
    fs::create_directories(folder.Path("clean"));
    fs::create_directories(folder.Path("leftover"));
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        // The leftover at this child's own temporary name, laid before the folder turns read-only.
        std::ofstream(AtomicFile::TempPathFor(folder.Path("leftover/quillfen.playerdata"))) << "half a save";
        const std::string root = folder.Path().string();
        const bool readOnly = (::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) &&
                              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                              ::mount(root.c_str(), root.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                              ::mount(nullptr, root.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!readOnly) ::_exit(77);
        std::string clean, leftover, probe;
        AtomicFile::Write(folder.Path("clean/quillfen.playerdata"), "save", &clean);
        AtomicFile::Write(folder.Path("leftover/quillfen.playerdata"), "save", &leftover);
        // The probe a download makes before its transfer meets the same refusal.
        if (AtomicFile::CanWrite(folder.Path("clean/quillfen.playerdata"), &probe) || probe != clean) ::_exit(3);
        const std::string both = clean + "\n" + leftover;
        (void)!::write(said[1], both.data(), both.size());
        ::_exit(0);
    }
    ::close(said[1]);
    std::string both;
    char buffer[1024];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;) both.append(buffer, std::size_t(n));
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace for a read-only folder";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the probe said what the write says";
    const std::string clean = both.substr(0, both.find('\n'));
    const std::string leftover = both.substr(both.find('\n') + 1);
    EXPECT_EQ(clean.find("leftover"), std::string::npos) << clean;
    EXPECT_TRUE(clean.starts_with("cannot open " + folder.Path("clean/quillfen.playerdata").string() + ".")) << clean;
    EXPECT_NE(clean.find("Read-only file system"), std::string::npos) << clean;
    EXPECT_TRUE(leftover.starts_with("cannot remove the leftover " + folder.Path("leftover").string())) << leftover;
    EXPECT_NE(leftover.find("Read-only file system"), std::string::npos) << leftover;
}

}  // namespace
}  // namespace quillfen::engine
