// The local stand-ins the game runs with: the ad networks answering after their
// delays with the outcome the settings choose, behind the ad placeholder, all
// the way to the ad-reward event; and the analytics event log file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/device/Device.h"
#include "services/AdPlatform.h"
#include "services/AdRewardSystem.h"
#include "services/AdService.h"
#include "services/AdSettings.h"
#include "services/LocalAdNetworkA.h"
#include "services/LocalAdNetworkB.h"
#include "services/LocalAdPlaceholder.h"
#include "services/LocalAnalyticsLog.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::test {
namespace {

using engine::LogLevel;

class LocalAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::Instance().AddListener(EventIds::AdRewarded, this, &LocalAdsTest::OnRewarded);
    }
    void TearDown() override {
        system.Destroy();
        EventCenter::Instance().RemoveListener(EventIds::AdRewarded, this, &LocalAdsTest::OnRewarded);
        AdPlatform::Use({});
    }
    void OnRewarded() { log.push_back("rewarded"); }

    void Start(TextLanguage language, std::string_view outcome) {
        engine.Get().Settings().SetString(AdSettings::kLocalOutcomeKey, outcome);
        engine.Get().Settings().SetFloat(AdSettings::kLocalLoadSecondsKey, 0.25f);
        engine.Get().Settings().SetFloat(AdSettings::kLocalShowSecondsKey, 1.0f);
        // The stand-ins as the game builds them, behind a placeholder that notes what the player would see.
        const LocalAdPlaceholder placeholder(
            {[this](float seconds) { log.push_back("placeholder " + std::to_string(seconds)); },
             [this] { log.push_back("placeholder hidden"); }});
        AdPlatform::Use({std::make_shared<LocalAdNetworkA>(placeholder), std::make_shared<LocalAdNetworkB>(placeholder),
                         [language] { return language; }, [this](std::string_view) { log.push_back("tip"); }, {}});
        system.Init();
    }
    // The frame loop drives the stand-ins and the hub drives the reward system.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / HeadlessEngine::kDefaultFrameSeconds);
        for (int i = 0; i < frames; ++i) {
            engine.AdvanceFrames(1);
            system.FrameUpdate();
        }
    }

    HeadlessEngine engine;
    LogCapture logs;
    // In the lobby, with no offer screen open.
    AdRewardSystem system{{{},
                           [](std::string_view) -> AdOfferScreen* { return nullptr; },
                           [] { return std::string(AdRewardSystem::kLobbyScene); }}};
    std::vector<std::string> log;
};

TEST_F(LocalAdsTest, TheStandInsAnswerWithTheOutcomeOfTheSettings) {
    struct Case {
        TextLanguage language;
        const char* outcome;
        bool ready;
        std::vector<std::string> expected;
    };
    const std::string shown = "placeholder " + std::to_string(1.0f);
    const Case cases[] = {
        {TextLanguage::en, "rewarded", true, {shown, "placeholder hidden", "rewarded"}},
        {TextLanguage::cn, "rewarded", true, {shown, "placeholder hidden", "rewarded"}},
        {TextLanguage::en, "skipped", true, {shown, "placeholder hidden"}},
        {TextLanguage::cn, "skipped", true, {shown, "placeholder hidden"}},
        // Both networks fail: no video, and a show only brings the loading tip.
        {TextLanguage::en, "failed", false, {"tip"}},
        {TextLanguage::cn, "failed", false, {"tip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outcome) + (c.language == TextLanguage::cn ? " cn" : " en"));
        log.clear();
        Start(c.language, c.outcome);
        EXPECT_FALSE(AdService::Instance().IsRewardedVideoReady());
        Run(1.0);
        ASSERT_EQ(AdService::Instance().IsRewardedVideoReady(), c.ready);
        AdService::Instance().ShowRewardedAd();
        Run(1.5);
        EXPECT_EQ(log, c.expected);
        system.Destroy();
    }
}

TEST_F(LocalAdsTest, AnUnknownOutcomeIsWarnedAboutAndRewards) {
    EXPECT_EQ(AdSettings::ParseOutcome("maybe"), LocalAdOutcome::Rewarded);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Ads_Local_Outcome"));
}

TEST(LocalAnalyticsLog, EachEventIsOneJsonLineInTheDataFolder) {
    HeadlessEngine engine;
    LocalAnalyticsLog sdk(LocalAnalyticsLog::DefaultPath());
    EXPECT_EQ(sdk.Path(), engine::Device::DataDirectory() / "analytics.jsonl");
    sdk.SetUserId("uber_user_510");
    sdk.LogEvent("GameProgress", "Explore", "Chapter_1_2");
    sdk.LogEvent("Battle", "AddRole", std::string("bad\xff\"id\n", 8));  // not UTF-8, quotes, line feed

    std::ifstream in(sdk.Path());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "GameProgress");
    EXPECT_EQ(lines[0]["params"]["Explore"], "Chapter_1_2");
    EXPECT_EQ(lines[0]["userId"], "uber_user_510");
    EXPECT_TRUE(lines[0]["timeMs"].is_number_integer());
    EXPECT_EQ(lines[1]["event"], "Battle");
    EXPECT_EQ(lines[1]["params"]["AddRole"].get<std::string>().substr(0, 3), "bad");
}

TEST(LocalAnalyticsLog, AFileThatCannotBeWrittenIsWarnedAboutOnce) {
    HeadlessEngine engine;
    LogCapture logs;
    const auto folder = engine.TempDir() / "blocked";
    std::filesystem::create_directories(folder / "analytics.jsonl");  // a folder where the file should be
    LocalAnalyticsLog sdk(folder / "analytics.jsonl");
    sdk.LogEvent("Battle", "AddRole", "Role_A");
    sdk.LogEvent("Battle", "AddRole", "Role_B");
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
}

// A link of either kind put in the log's place is never appended through: the player's file it leads to keeps
// its bytes, and the events are dropped with one warning.
TEST(LocalAnalyticsLog, ALinkInTheLogsPlaceIsNotAppendedThrough) {
    HeadlessEngine engine;
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "a hard link" : "a symbolic link");
        LogCapture logs;
        const auto folder = engine.TempDir() / (hard ? "hard" : "symbolic");
        std::filesystem::create_directories(folder);
        const auto notes = folder / "notes.txt";
        std::ofstream(notes) << "notes";
        const auto log = folder / "analytics.jsonl";
        if (hard) {
            std::filesystem::create_hard_link(notes, log);
        } else {
            std::filesystem::create_symlink(notes, log);
        }
        LocalAnalyticsLog sdk(log);
        sdk.LogEvent("Battle", "AddRole", "Role_A");
        sdk.LogEvent("Battle", "AddRole", "Role_B");
        std::ifstream in(notes);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "notes");
        EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    }
}

// The log stays bounded: past its size a new file starts, the one before is kept as ".1", and the older
// lines go; every line is whole, and the newest event is in the current file.
TEST(LocalAnalyticsLog, ALongGameKeepsTheLogBounded) {
    HeadlessEngine engine;
    const auto folder = engine.TempDir() / "long";
    LocalAnalyticsLog sdk(folder / "analytics.jsonl");
    const std::string value(10'000, 'x');
    for (int event = 0; event < 400; ++event) sdk.LogEvent("Battle", "AddRole", value + std::to_string(event));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
        EXPECT_LE(entry.file_size(), LocalAnalyticsLog::kMaxFileBytes) << names.back();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) EXPECT_TRUE(nlohmann::json::accept(line)) << line.substr(0, 80);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
    std::ifstream current(folder / "analytics.jsonl");
    std::string last;
    for (std::string line; std::getline(current, line);) last = line;
    EXPECT_EQ(nlohmann::json::parse(last)["params"]["AddRole"], value + "399");
}

}  // namespace
}  // namespace quillfen::test
