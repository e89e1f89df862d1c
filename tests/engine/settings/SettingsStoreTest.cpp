#include <gtest/gtest.h>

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
