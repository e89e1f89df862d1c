#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/settings/SettingsStore.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace quillfen::engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    return AtomicFile::Read(path).value_or("<missing>");
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    test::HeadlessEngine engine;
    fs::path path = engine.TempDir() / "cfg" / "quillfen" / "settings.json";
};

TEST_F(SettingsStoreTest, ValuesSurviveARestartWithTheirKinds) {
    {
        SettingsStore store(path);
        store.SetInt("Audio_AudioMuteKey", 1);
        store.SetInt("FirstGameDayOfYear", -365);
        store.SetFloat("Volume", 0.1f);
        store.SetString("AutoBackupToCloudKey", "0.1.0 ü");
        store.SetString("Gone", "x");
        store.Delete("Gone");
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("Audio_AudioMuteKey"), 1);
    EXPECT_EQ(store.GetInt("FirstGameDayOfYear"), -365);
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetString("AutoBackupToCloudKey"), "0.1.0 ü");
    EXPECT_FALSE(store.Has("Gone"));
    // Another kind reads as the default.
    EXPECT_EQ(store.GetInt("Volume", 7), 7);
    EXPECT_EQ(store.GetString("Audio_AudioMuteKey", "none"), "none");
    EXPECT_EQ(store.GetInt("Missing", 3), 3);
}

TEST_F(SettingsStoreTest, AFailedOrTornWriteLeavesTheOldFileWhole) {
    {
        SettingsStore store(path);
        store.SetInt("IsSpeeding", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(path);
    {
        test::LogCapture logs;
        SettingsStore store(path);
        store.SetInt("IsSpeeding", 0);
        // Block the temporary file so the write fails half-way.
        fs::create_directories(AtomicFile::TempPathFor(path));
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.IsDirty());
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "cannot save the settings"));
        EXPECT_EQ(ReadFile(path), before);
        fs::remove(AtomicFile::TempPathFor(path));
    }  // the store saves its change on the way out, now that it can
    EXPECT_EQ(SettingsStore(path).GetInt("IsSpeeding", -1), 0);
    // A write cut off by a crash leaves a partial temporary file behind.
    WriteFile(AtomicFile::TempPathFor(path), "{\"ints\": {\"IsSpeed");
    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("IsSpeeding", -1), 0);
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    WriteFile(path, "not json at all");
    test::LogCapture logs;
    SettingsStore store(path);
    EXPECT_FALSE(store.Has("anything"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "unreadable"));
    fs::path aside = path;
    aside += ".unreadable";
    EXPECT_EQ(ReadFile(aside), "not json at all");
    store.SetInt("Color_AssistOnKey", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(aside), "not json at all");
    EXPECT_EQ(SettingsStore(path).GetInt("Color_AssistOnKey"), 1);
}

// A settings file that is there but cannot be read is no missing file: the defaults play,
// and nothing is written over it until it is gone.
TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsHeldNotReplaced) {
    const struct {
        const char* name;
        std::function<void()> block;
        std::function<void()> clear;
    } cases[] = {
        {"folder that loops", [&] { fs::create_directories(path.parent_path().parent_path());
                                    fs::create_symlink(path.parent_path(), path.parent_path()); },
         [&] { fs::remove(path.parent_path()); }},
        {"read error", [&] { fs::create_directories(path.parent_path());
                             fs::create_symlink("/proc/self/mem", path); },
         [&] { fs::remove(path); }},
        {"pipe", [&] { fs::create_directories(path.parent_path());
                       ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         [&] { fs::remove(path); }},
        // The player's settings behind a link whose target is not there yet (a synced folder).
        {"link to a missing target", [&] { fs::create_directories(path.parent_path());
                                           fs::create_symlink(path.parent_path() / "not-there" / "s.json", path); },
         [&] { fs::remove(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.block();
        test::LogCapture logs;
        {
            SettingsStore store(path);
            EXPECT_TRUE(store.IsHeld());
            EXPECT_TRUE(logs.Contains(LogLevel::Error, "nothing is saved over the file")) << logs.Errors();
            store.SetInt("Audio_MusicMuteKey", 1);
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Save());
            EXPECT_EQ(logs.Count(LogLevel::Error), 2u) << logs.Errors();
            c.clear();
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(SettingsStore(path).GetInt("Audio_MusicMuteKey"), 1);
        fs::remove_all(path.parent_path());
    }
}

// A file past the bound (here 400 MiB, sparse) is not read whole: it is set aside unread, as a damaged one,
// and the store starts empty; a file at the bound is read.
TEST_F(SettingsStoreTest, AFileLargerThanTheBoundIsSetAsideUnread) {
    WriteFile(path, "{\"ints\":{\"Color_AssistOnKey\":1}}");
    fs::resize_file(path, 400u * 1024u * 1024u);
    test::LogCapture logs;
    SettingsStore store(path);
    EXPECT_FALSE(store.Has("Color_AssistOnKey"));
    EXPECT_FALSE(store.IsHeld());
    fs::path aside = path;
    aside += ".unreadable";
    EXPECT_EQ(store.SetAsideTo(), aside);
    EXPECT_EQ(fs::file_size(aside), 400u * 1024u * 1024u);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "is too large")) << logs.Errors();
    store.SetInt("Color_AssistOnKey", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_LT(fs::file_size(path), 1024u);

    std::string atBound = "{\"ints\":{\"Color_AssistOnKey\":3}}";
    atBound.resize(SettingsStore::MaxFileBytes, ' ');
    WriteFile(path, atBound);
    EXPECT_EQ(SettingsStore(path).GetInt("Color_AssistOnKey"), 3);
}

// Settings kept elsewhere through a link are saved there: the link stays and its target is not stale.
TEST_F(SettingsStoreTest, ALinkedFileIsSavedThroughTheLink) {
    const fs::path elsewhere = path.parent_path().parent_path() / "synced" / "settings.json";
    WriteFile(elsewhere, "{\"ints\":{\"Color_AssistOnKey\":1}}");
    fs::create_directories(path.parent_path());
    fs::create_symlink(elsewhere, path);
    {
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("Color_AssistOnKey"), 1);
        store.SetInt("Color_AssistOnKey", 5);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(SettingsStore(elsewhere).GetInt("Color_AssistOnKey"), 5);
}

// A link put in place of the settings while the game runs (to a file of the player's own) is not written
// through: saves are refused, logged once, until the name leads to the store's own file again.
TEST_F(SettingsStoreTest, ALinkPutInPlaceWhileTheGameRunsIsNotWrittenThrough) {
    test::LogCapture logs;
    const fs::path notes = engine.TempDir() / "notes.txt";
    WriteFile(notes, "the player's own notes");
    SettingsStore store(path);  // none yet: the store makes it
    store.SetInt("IsSpeeding", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("IsSpeeding", 2);
    ASSERT_TRUE(store.Save());  // over its own file
    fs::rename(path, engine.TempDir() / "kept");
    fs::create_symlink(notes, path);
    for (int change = 3; change < 10; ++change) {
        store.SetInt("IsSpeeding", change);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(ReadFile(notes), "the player's own notes");
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u) << logs.Errors();
    fs::remove(path);
    fs::rename(engine.TempDir() / "kept", path);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(path).GetInt("IsSpeeding"), 9);
    // Where the store made no file, a link put there is not its file either.
    SettingsStore fresh(engine.TempDir() / "other" / "settings.json");
    fs::create_directories(engine.TempDir() / "other");
    fs::create_symlink(notes, engine.TempDir() / "other" / "settings.json");
    fresh.SetInt("IsSpeeding", 1);
    EXPECT_FALSE(fresh.Save());
    EXPECT_EQ(ReadFile(notes), "the player's own notes");
}

// A file that is no settings document and cannot be moved aside is held as well.
TEST_F(SettingsStoreTest, AnUnreadableFileThatCannotBeMovedIsHeld) {
    WriteFile(path, "not json at all");
    fs::path aside = path;
    aside += ".unreadable";
    fs::create_directories(aside);
    for (int i = 1; i < 1000; ++i) fs::create_directories(aside.string() + "-" + std::to_string(i));
    test::LogCapture logs;
    SettingsStore store(path);
    EXPECT_TRUE(store.IsHeld());
    EXPECT_TRUE(store.SetAsideTo().empty());
    store.SetInt("Color_AssistOnKey", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(path), "not json at all");
}

// A temporary of a writer that died is removed when the store starts; one of a running process stays.
TEST_F(SettingsStoreTest, TheTemporariesOfDeadWritersGoAtStart) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const fs::path dead = path.string() + "." + std::to_string(child) + ".tmp";
    const fs::path live = path.string() + "." + std::to_string(::getppid()) + ".tmp";
    WriteFile(dead, "{");
    WriteFile(live, "{");
    SettingsStore store(path);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
}

TEST_F(SettingsStoreTest, TheEngineSavesChangedSettingsAtTheEndOfTheFrame) {
    engine.Get().Settings().SetInt("UserGuideShow", 1);
    engine.AdvanceFrames(1);
    EXPECT_EQ(SettingsStore(engine.Get().Settings().Path()).GetInt("UserGuideShow"), 1);
}

using test::ScopedEnv;

TEST(SettingsStorePath, FollowsXdgConfigHomeOnlyWhenAbsolute) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg-config");
        EXPECT_EQ(SettingsStore::DefaultPath(), fs::path("/tmp/xdg-config/quillfen/settings.json"));
    }
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(SettingsStore::DefaultPath(), fs::path("/home/player/.config/quillfen/settings.json"));
}

}  // namespace
}  // namespace quillfen::engine

namespace quillfen::engine {
namespace {

// Numbers past the signed 32-bit range, unsigned ones above all (which read as signed would wrap to a small
// or negative value), are skipped with a warning instead of read as another number.
TEST_F(SettingsStoreTest, OutOfRangeIntegersAreSkippedNotWrapped) {
    test::LogCapture logs;
    WriteFile(path, "{\"ints\": {\"a\": 18446744073709551615, \"b\": 4294967295, \"c\": 2147483648, \"d\": -2147483649, "
                    "\"ok\": 2147483647}}");
    SettingsStore store(path);
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_FALSE(store.Has(key)) << key;
    EXPECT_EQ(store.GetInt("ok"), 2147483647);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "4 settings of the wrong kind"));
}

// A number no double can hold is one wrong value, skipped like any other: the rest of the file is kept (the
// reader alone would refuse the whole document for it). A number written inside a string stays text.
TEST_F(SettingsStoreTest, ANumberOutOfRangeIsSkippedAndTheRestKept) {
    test::LogCapture logs;
    const std::string huge(400, '9');
    WriteFile(path, "{\"ints\": {\"MuteMusic\": 1, \"MuteSound\": 1, \"ColourAssist\": 1, \"big\": " + huge +
                        ", \"neg\": -1e999},\n \"floats\": {\"volume\": 1e999, \"tiny\": 1e-999, \"ok\": 0.5, "
                        "\"e\": 2.5E+3},\n \"strings\": {\"GuideDone\": \"yes \\\" 1e999\", \"n\": 1E999, "
                        "\"text\": \"1e999\"}}");
    SettingsStore store(path);
    EXPECT_TRUE(store.SetAsideTo().empty());
    EXPECT_FALSE(store.IsHeld());
    for (const char* key : {"MuteMusic", "MuteSound", "ColourAssist"}) EXPECT_EQ(store.GetInt(key), 1) << key;
    EXPECT_FLOAT_EQ(store.GetFloat("ok"), 0.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("e"), 2500.0f);
    EXPECT_EQ(store.GetString("GuideDone"), "yes \" 1e999");
    EXPECT_EQ(store.GetString("text"), "1e999");
    for (const char* key : {"big", "neg", "volume", "tiny", "n"}) EXPECT_FALSE(store.Has(key)) << key;
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "5 settings of the wrong kind")) << logs.Errors();
    // A document that is bad for another reason is still set aside whole.
    WriteFile(path, "{\"floats\": {\"volume\": 01e999}}");
    EXPECT_FALSE(SettingsStore(path).SetAsideTo().empty());
}

// Words other writers leave for numbers (NaN, Infinity) and strings no text can hold (a surrogate escape
// without its pair, bytes that are not UTF-8) are each one wrong value, skipped: the rest of the file is
// kept. A key with such text is mended as the store writes one, its value kept.
TEST_F(SettingsStoreTest, NotANumberAndBrokenTextAreSkippedAndTheRestKept) {
    test::LogCapture logs;
    WriteFile(path, "{\"ints\": {\"MuteMusic\": 1, \"nan\": NaN, \"inf\": Infinity},\n"
                    " \"floats\": {\"ok\": 0.5, \"neg\": -Infinity},\n"
                    " \"strings\": {\"lone\": \"a\\ud800b\", \"low\": \"\\udc00\", \"pair\": \"\\ud83d\\ude00\", "
                    "\"latin1\": \"caf\xe9\", \"fine\": \"NaN\", \"k\\udfff\": \"kept\"}}");
    SettingsStore store(path);
    EXPECT_TRUE(store.SetAsideTo().empty()) << logs.Errors();
    EXPECT_FALSE(store.IsHeld());
    EXPECT_EQ(store.GetInt("MuteMusic"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("ok"), 0.5f);
    EXPECT_EQ(store.GetString("pair"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(store.GetString("fine"), "NaN");
    EXPECT_EQ(store.GetString("k\xEF\xBF\xBD"), "kept");
    for (const char* key : {"nan", "inf", "neg", "lone", "low", "latin1"}) EXPECT_FALSE(store.Has(key)) << key;
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "6 settings of the wrong kind")) << logs.Errors();
}

// The store is never written larger than a start reads: a store just under the bound compact, which its
// indentation would take past it, is written compact and read back whole; one past the bound even compact
// is refused, said once, and the file there is left as it was.
TEST_F(SettingsStoreTest, ASaveIsNeverLargerThanTheNextStartReads) {
    test::LogCapture logs;
    std::string compact = "{\"ints\":{";
    int keys = 0;
    while (compact.size() < SettingsStore::MaxFileBytes - 64) {
        compact += (keys ? ",\"" : "\"") + std::to_string(100000 + keys) + "\":1";
        ++keys;
    }
    compact += "}}";
    WriteFile(path, compact);
    {
        SettingsStore store(path);
        ASSERT_TRUE(store.Has("100000"));
        store.SetInt("Seen", 1);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_LE(fs::file_size(path), SettingsStore::MaxFileBytes);
    {
        SettingsStore store(path);
        EXPECT_TRUE(store.SetAsideTo().empty());
        EXPECT_EQ(store.GetInt("Seen"), 1);
        EXPECT_EQ(store.GetInt(std::to_string(100000 + keys - 1)), 1);

        const std::string before = ReadFile(path);
        store.SetString("Long", std::string(128, 'x'));
        EXPECT_FALSE(store.Save());
        store.SetString("Long", std::string(129, 'x'));
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u) << logs.Errors();
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "is kept as it is")) << logs.Errors();
        store.Delete("Long");
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SettingsStore(path).GetInt("Seen"), 1);
}

// A save the disk refuses again and again is logged once; how often it came is told when it ends.
TEST_F(SettingsStoreTest, ARefusedSaveIsLoggedOnceWithItsCount) {
    test::LogCapture logs;
    SettingsStore store(path);
    fs::create_directories(AtomicFile::TempPathFor(path));
    for (int change = 0; change < 30; ++change) {
        store.SetInt("BattleSpeed", change);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u) << logs.Errors();
    fs::remove(AtomicFile::TempPathFor(path));
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "came 29 more times")) << logs.Errors();
}

// Each process writes through its own temporary file, so two processes saving one file never mix their bytes.
TEST(AtomicFileTemp, IsUniquePerProcess) {
    const fs::path temp = AtomicFile::TempPathFor("/x/settings.json");
    EXPECT_EQ(temp.filename().string(), "settings.json." + std::to_string(::getpid()) + ".tmp");
}

}  // namespace
}  // namespace quillfen::engine
