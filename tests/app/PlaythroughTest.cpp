// The scripted playthrough (app/play/Playthrough.h) on a headless engine: a
// new profile passes the logo into the lobby and plays an Explore run to its
// result and an Endless run until it is lost, then plays the lobby's screens
// and a last run's equipment screens, through the screens alone. The
// same seeds and the same taps give the same fights and the same saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/play/Playthrough.h"
#include "engine/device/DataFolderLock.h"
#include "meta/save/SaveFileCodec.h"
#include "support/HeadlessGameHost.h"

namespace quillfen::test {
namespace {

class PlaythroughTest : public HeadlessGameHost {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartFromLogo());
        play_ = std::make_unique<Playthrough>(*this);
    }
    void TearDown() override {
        play_.reset();
        HeadlessGameHost::TearDown();
    }

    // A new profile's start on the same device after the game quit: only the device's id stays (the saves are
    // keyed by it), and a new playthrough plays from the start again.
    void RestartAsANewProfile() {
        play_.reset();
        ASSERT_NO_FATAL_FAILURE(Relaunch({"device-id"}));
        play_ = std::make_unique<Playthrough>(*this);
    }

    // The text with what stands between each `open` and the next `close` taken out.
    static std::string WithoutValues(std::string text, std::string_view open, std::string_view close) {
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            const std::size_t from = at + open.size();
            const std::size_t to = text.find(close, from);
            if (to == std::string::npos) break;
            text.erase(from, to - from);
        }
        return text;
    }
    // Every file of the data folder by its path in the folder: the save files decoded, any other as it is.
    // One thing differs by the process's history, not by the play, and is left out: the wall-clock time of
    // the analytics stand-in's lines. The map's edge ids are compared: each map numbers its own.
    std::map<std::string, std::string> DecodedSaves() {
        std::map<std::string, std::string> texts;
        const std::filesystem::path data = DataFolder();
        const SaveFileCodec codec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = std::filesystem::relative(entry.path(), data).string();
            // The owner file names the running game and the folder's inode, not anything the player did.
            if (name == engine::DataFolderLock::kOwnerFileName || name == engine::DataFolderLock::kStandInFileName) continue;
            if (entry.path().filename().string().rfind("quillfen.", 0) == 0) {
                texts[name] = codec.ReadFile(entry.path());
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                texts[name] = WithoutValues(std::string(std::istreambuf_iterator<char>(in), {}), "\"timeMs\":", ",");
            }
        }
        return texts;
    }

    std::unique_ptr<Playthrough> play_;
};

TEST_F(PlaythroughTest, ANewProfilePlaysAnExploreRunToItsEndAndAnEndlessRunUntilLost) {
    ASSERT_NO_FATAL_FAILURE(play_->PlayThrough());
    EXPECT_FALSE(play_->FightHashes().empty());
    EXPECT_TRUE(play_->Resumed());
    // Every screen the script looked at, the battle's HUD with its bench, shop and rewards among them.
    std::string faults;
    for (const std::string& fault : play_->LayoutFaults()) faults += "\n  " + fault;
    EXPECT_TRUE(play_->LayoutFaults().empty()) << play_->LayoutFaults().size() << " layout faults:" << faults;
}

// The same seeds and the same taps: every fight ends in the same state, and the saved files hold the same
// records, byte for byte once decoded.
TEST_F(PlaythroughTest, TwoPlaythroughsWithTheSameSeedsAndInputsEndAlike) {
    ASSERT_NO_FATAL_FAILURE(play_->PlayThrough());
    const std::vector<std::uint64_t> hashes = play_->FightHashes();
    const std::map<std::string, std::string> saves = DecodedSaves();
    ASSERT_FALSE(saves.empty());
    ASSERT_NO_FATAL_FAILURE(RestartAsANewProfile());
    ASSERT_NO_FATAL_FAILURE(play_->PlayThrough());
    EXPECT_EQ(play_->FightHashes(), hashes);
    const std::map<std::string, std::string> again = DecodedSaves();
    ASSERT_EQ(again.size(), saves.size());
    for (const auto& [file, text] : saves) {
        SCOPED_TRACE(file);
        ASSERT_EQ(again.count(file), 1u);
        EXPECT_EQ(again.at(file), text);
    }
}

}  // namespace
}  // namespace quillfen::test
