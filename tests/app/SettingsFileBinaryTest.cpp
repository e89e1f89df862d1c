// The settings file between two starts of the game binary, run as a player runs it: whatever the first start
// writes, the next one reads (a file just under the bound is written compact, one the game cannot keep under
// it is left as it was), and a value the reader cannot hold is skipped with the rest of the file kept.
// Skipped when the binary has not been built.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/settings/SettingsStore.h"
#include "support/AssetTestFolder.h"
#include "support/GameProcess.h"

namespace quillfen::test {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A compact settings document of many ints ("100000": 1, ...), `bytes` long (under 11 of them spaces).
std::string ManySettings(std::size_t bytes) {
    std::string text = "{\"ints\":{\"100000\":1";
    for (int key = 100001; text.size() + 2 + 11 <= bytes; ++key) text += ",\"" + std::to_string(key) + "\":1";
    text.resize(bytes - 2, ' ');
    return text + "}}";
}

class SettingsFileBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = FindGameBinary(binary); !why.empty()) GTEST_SKIP() << why;
        fs::create_directories(settings.parent_path());
    }
    // The game to its start screen and out, as a player's start; its output.
    std::string Start() {
        const GameRun run = RunGameInFolder(binary, {"--until-start-screen"}, folder.Path());
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
        return run.output;
    }
    bool SetAside() const {
        for (const auto& entry : fs::directory_iterator(settings.parent_path()))
            if (entry.path().filename().string().find(".unreadable") != std::string::npos) return true;
        return false;
    }

    fs::path binary;
    AssetTestFolder folder;
    fs::path settings = folder.Path("config/quillfen/settings.json");
};

// The first start adds its sound switches to a store just under the bound: indented it would pass the bound, so it
// is written compact, and the next start reads it whole.
TEST_F(SettingsFileBinaryTest, AStoreJustUnderTheBoundIsWrittenSoTheNextStartReadsIt) {
    std::ofstream(settings, std::ios::binary) << ManySettings(engine::SettingsStore::MaxFileBytes - 256);
    const std::string first = Start();
    EXPECT_LE(fs::file_size(settings), engine::SettingsStore::MaxFileBytes) << first;
    EXPECT_NE(Contents(settings).find("Audio_MusicMuteKey"), std::string::npos) << first;
    const std::string second = Start();
    EXPECT_FALSE(SetAside()) << second;
    EXPECT_EQ(second.find("settings file"), std::string::npos) << second;
    EXPECT_EQ(engine::SettingsStore(settings).GetInt("100000"), 1);
}

// A store the sound switches would take past the bound even compact is not written: the file stays byte for byte,
// the log says why, and the next start reads it whole.
TEST_F(SettingsFileBinaryTest, AStorePastTheBoundEvenCompactLeavesTheFileAsItWas) {
    const std::string stored = ManySettings(engine::SettingsStore::MaxFileBytes - 8);
    std::ofstream(settings, std::ios::binary) << stored;
    const std::string first = Start();
    EXPECT_EQ(Contents(settings), stored);
    EXPECT_NE(first.find("is kept as it is"), std::string::npos) << first;
    const std::string second = Start();
    EXPECT_FALSE(SetAside()) << second;
    EXPECT_EQ(Contents(settings), stored);
}

// NaN, Infinity and a lone surrogate written by another program: each is skipped, the player's other settings
// stay and are written back.
TEST_F(SettingsFileBinaryTest, NotANumberAndBrokenTextAreSkippedAndTheRestKept) {
    std::ofstream(settings, std::ios::binary)
        << "{\"ints\": {\"UserGuideShow\": 1, \"nan\": NaN, \"inf\": -Infinity},\n"
           " \"strings\": {\"lone\": \"\\ud800\", \"kept\": \"yes\"}}";
    const std::string first = Start();
    EXPECT_FALSE(SetAside()) << first;
    const engine::SettingsStore read(settings);
    EXPECT_EQ(read.GetInt("UserGuideShow"), 1);
    EXPECT_EQ(read.GetString("kept"), "yes");
    EXPECT_TRUE(read.Has("Audio_MusicMuteKey")) << first;
    for (const char* key : {"nan", "inf", "lone"}) EXPECT_FALSE(read.Has(key)) << key;
}

}  // namespace
}  // namespace quillfen::test
