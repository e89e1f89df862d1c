#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/settings/SettingsStore.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/cloud/LocalCloudPlatform.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedWallClock.h"

namespace quillfen {
namespace {

using engine::LogLevel;

struct Answer {
    int calls = 0;
    bool success = false;
    std::optional<std::string> data;
    CloudSaveService::CloudSaveCallback Callback() {
        return [this](bool ok, const std::optional<std::string>& bytes) {
            ++calls;
            success = ok;
            data = bytes;
        };
    }
};

// The local stand-in, noting the pages it was asked to open and the descriptions of the saves it kept.
class RecordingCloudPlatform : public LocalCloudPlatform {
public:
    using LocalCloudPlatform::LocalCloudPlatform;
    void OpenUrl(const std::string& address) override {
        opened.push_back(address);
        LocalCloudPlatform::OpenUrl(address);
    }
    void CommitSavedGame(const std::string& name, const std::string& bytes, std::int64_t playedSeconds,
                         const std::string& description, WriteCallback done) override {
        descriptions.push_back(description);
        committed.push_back(bytes);
        LocalCloudPlatform::CommitSavedGame(name, bytes, playedSeconds, description, std::move(done));
    }
    std::vector<std::string> opened;
    std::vector<std::string> descriptions;
    std::vector<std::string> committed;
};

class CloudSaveServiceTest : public ::testing::Test {
protected:
    CloudSaveServiceTest() {
        service.Start();
        platform->Pump();
    }

    CloudSaveService MakeService(std::shared_ptr<LocalCloudPlatform> p, const std::string& device) {
        CloudSaveService::Notices notices{[this](const std::string& t) { tips.push_back(t); },
                                          [this](const std::string& t, const std::string&) { dialogs.push_back(t); }};
        return CloudSaveService(std::move(p), &settings, notices, "1.4.0", device);
    }

    test::ScopedWallClock wallClock{DateTime::FromCalendar(2026, 12, 30, 4, 0, 0)};
    test::LogCapture logs;
    test::AssetTestFolder folder;
    engine::SettingsStore settings{folder.Path("settings.json")};
    std::vector<std::string> tips;
    std::vector<std::string> dialogs;
    std::shared_ptr<LocalCloudPlatform> platform = std::make_shared<LocalCloudPlatform>(folder.Path("cloud"));
    CloudSaveService service = MakeService(platform, "Phone A");
};

// The endless leaderboard of the stand-in keeps the player's best score, on disk beside the saved
// games and under a name no saved game can take; signed out, nothing is posted or read.
TEST_F(CloudSaveServiceTest, TheLeaderboardKeepsTheBestScoreWhileSignedIn) {
    EXPECT_EQ(service.GetLeaderboardScore(), 0);
    service.ReportLeaderboardScore(7);
    service.ReportLeaderboardScore(3);
    EXPECT_EQ(service.GetLeaderboardScore(), 7);
    service.ReportLeaderboardScore(12);
    EXPECT_EQ(service.GetLeaderboardScore(), 12);
    // Another device on the same cloud sees it; a saved game of the same name does not touch it.
    auto other = std::make_shared<LocalCloudPlatform>(folder.Path("cloud"));
    CloudSaveService second = MakeService(other, "Phone B");
    second.Start();
    other->Pump();
    EXPECT_EQ(second.GetLeaderboardScore(), 12);
    EXPECT_EQ(other->PlayerScore(service.LeaderboardId()), 12);

    auto offline = std::make_shared<LocalCloudPlatform>(folder.Path("cloud"));
    offline->SetSignInAllowed(false);
    CloudSaveService signedOut = MakeService(offline, "Phone C");
    signedOut.Start();
    offline->Pump();
    signedOut.ReportLeaderboardScore(40);
    EXPECT_EQ(signedOut.GetLeaderboardScore(), 0);
    EXPECT_EQ(service.GetLeaderboardScore(), 12);
}

// A link (or another file) put in place of the backup or the score file while the game runs is not written
// through: the backup fails, the score is not kept, and the player's file the link leads to keeps its bytes.
// Once the name is free again, the next backup is written.
TEST_F(CloudSaveServiceTest, ALinkPutInPlaceWhileTheGameRunsIsNotWrittenThrough) {
    Answer first;
    service.Save(CloudSaveService::SaveGameName, "from A", first.Callback());
    platform->Pump();
    platform->Pump();
    ASSERT_TRUE(first.success);
    service.ReportLeaderboardScore(7);
    const auto cloud = folder.Path("cloud");
    const auto score = cloud / ("~leaderboard~" + service.LeaderboardId());
    ASSERT_TRUE(std::filesystem::is_regular_file(score));

    const auto notes = folder.Path("notes.txt");
    std::ofstream(notes) << "the player's own notes";
    std::filesystem::remove(cloud / "player.data");
    std::filesystem::create_symlink(notes, cloud / "player.data");
    std::ofstream(folder.Path("elsewhere.txt")) << "3";
    std::filesystem::rename(folder.Path("elsewhere.txt"), score);  // another file moved over the score
    Answer through;
    service.Save(CloudSaveService::SaveGameName, "from A again", through.Callback());
    platform->Pump();
    platform->Pump();
    service.ReportLeaderboardScore(12);
    EXPECT_FALSE(through.success);
    std::ifstream kept(notes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the player's own notes");
    EXPECT_TRUE(std::filesystem::is_symlink(cloud / "player.data"));
    std::ifstream scoreKept(score);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(scoreKept), {}), "3");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "does not write")) << logs.Errors();

    std::filesystem::remove(cloud / "player.data");
    Answer again;
    service.Save(CloudSaveService::SaveGameName, "from A at last", again.Callback());
    platform->Pump();
    platform->Pump();
    EXPECT_TRUE(again.success);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cloud / "player.data")));
}

// The backup's file is told by what it holds, not by its inode. A byte-identical copy put in its place (a
// sync tool, a restore by hand: a new inode, one name) is the game's, and the backups go on; a file with other
// bytes is not, even on the inode the game's file had (written in place here, as a file that reuses the freed
// number would stand), and the automatic backup leaves it alone; the player's confirmed backup replaces it.
TEST_F(CloudSaveServiceTest, AFaithfulCopyOfTheBackupIsTheGamesAndOtherBytesAreNotWhateverTheirInode) {
    const auto file = folder.Path("cloud") / "player.data";
    auto backup = [&](const std::string& text, CloudWrite kind) {
        Answer answer;
        service.Save(CloudSaveService::SaveGameName, text, answer.Callback(), kind);
        for (int i = 0; i < 3; ++i) platform->Pump();
        EXPECT_EQ(answer.calls, 1);
        return answer.success;
    };
    auto bytesOf = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto inodeOf = [](const std::filesystem::path& path) {
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_ino;
    };
    auto dataIn = [&](const std::filesystem::path& path) {
        const std::optional<CloudData> record = CloudSaveService::ParseCloudData(bytesOf(path));
        return record ? record->data : std::string("(no cloud record)");
    };
    ASSERT_TRUE(backup("first", CloudWrite::automatic));

    // Other bytes on the game's own inode: the automatic backup refuses them and they stay.
    const auto inode = inodeOf(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "someone else's file";
    ASSERT_EQ(inodeOf(file), inode);
    EXPECT_FALSE(backup("second", CloudWrite::automatic));
    EXPECT_EQ(bytesOf(file), "someone else's file");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "holds other data than the game last wrote")) << logs.Errors();

    // The player's confirmed backup replaces a regular file with no other name there, and the file is the
    // game's again for the automatic backups after it.
    EXPECT_TRUE(backup("third", CloudWrite::confirmed));
    EXPECT_EQ(dataIn(file), "third");
    EXPECT_TRUE(backup("fourth", CloudWrite::automatic));
    EXPECT_EQ(dataIn(file), "fourth");

    // A copy moved over the game's file: same bytes, another inode, one name.
    std::ofstream(folder.Path("copy"), std::ios::binary) << bytesOf(file);
    const auto before = inodeOf(file);
    std::filesystem::rename(folder.Path("copy"), file);
    ASSERT_NE(inodeOf(file), before);
    EXPECT_TRUE(backup("fifth", CloudWrite::automatic)) << logs.Errors();
    EXPECT_EQ(dataIn(file), "fifth");
    EXPECT_TRUE(backup("sixth", CloudWrite::automatic)) << "and every backup after it";
    EXPECT_EQ(dataIn(file), "sixth");
}

// A link put at the backup's name is refused by both kinds of backup, even when what it leads to holds the
// game's very bytes: a symbolic link, or a file with another name besides (a hard link). The file it leads to
// keeps its bytes.
TEST_F(CloudSaveServiceTest, ALinkAtTheBackupsNameIsRefusedEvenWhenConfirmed) {
    const auto cloud = folder.Path("cloud");
    const auto file = cloud / "player.data";
    Answer first;
    service.Save(CloudSaveService::SaveGameName, "first", first.Callback());
    for (int i = 0; i < 3; ++i) platform->Pump();
    ASSERT_TRUE(first.success);
    std::ifstream in(file, std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(in), {});

    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& player, const std::filesystem::path& file);
        CloudWrite kind;
    };
    const auto symbolic = [](const std::filesystem::path& player, const std::filesystem::path& at) {
        std::filesystem::create_symlink(player, at);
    };
    const auto hard = [](const std::filesystem::path& player, const std::filesystem::path& at) {
        std::filesystem::create_hard_link(player, at);
    };
    const Case cases[] = {{"symbolic link, automatic", symbolic, CloudWrite::automatic},
                          {"symbolic link, confirmed", symbolic, CloudWrite::confirmed},
                          {"hard link, automatic", hard, CloudWrite::automatic},
                          {"hard link, confirmed", hard, CloudWrite::confirmed}};
    const auto players = folder.Path("players-file");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        std::filesystem::remove(players);
        std::ofstream(players, std::ios::binary) << written;
        c.make(players, file);
        Answer answer;
        service.Save(CloudSaveService::SaveGameName, "over the link", answer.Callback(), c.kind);
        for (int i = 0; i < 3; ++i) platform->Pump();
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.success);
        std::ifstream kept(players, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), written);
    }
}

TEST_F(CloudSaveServiceTest, ALeaderboardIdThatCouldLeaveTheFolderIsRefused) {
    for (const char* id : {"../escape", "a/b", "", ".."}) {
        SCOPED_TRACE(id);
        platform->ReportScore(id, 5);
        EXPECT_EQ(platform->PlayerScore(id), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("escape")));
    EXPECT_GE(logs.Count(LogLevel::Warning), 4u);
}

TEST_F(CloudSaveServiceTest, UploadThenDownloadGivesTheSaveTextBack) {
    Answer saved;
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\"?><PlayerData><gem>5</gem></PlayerData>";
    service.Save(CloudSaveService::SaveGameName, text, saved.Callback());
    EXPECT_EQ(service.GetOperation(), CloudOperation::write);
    EXPECT_EQ(saved.calls, 0);  // answers come later
    platform->Pump();
    platform->Pump();
    EXPECT_TRUE(saved.success);
    EXPECT_EQ(service.GetOperation(), CloudOperation::none);

    Answer loaded;
    service.Load(CloudSaveService::SaveGameName, loaded.Callback());
    platform->Pump();
    platform->Pump();
    ASSERT_TRUE(loaded.success && loaded.data);
    const auto record = CloudSaveService::ParseCloudData(*loaded.data);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->data, text);
    EXPECT_EQ(record->saveName, "player.data");
    EXPECT_EQ(record->deviceName, "Phone A");
    EXPECT_LT(record->saveTime, 0);  // the local kind sets the top bit
    EXPECT_EQ(record->SaveTimeUtc(), DateTime::FromCalendar(2026, 12, 30, 4, 0, 0));
    EXPECT_TRUE(loaded.data->starts_with("{\"saveTime\":"));
}

TEST_F(CloudSaveServiceTest, SecondRequestWhileOneRunsIsDropped) {
    Answer loading;
    Answer saving;
    service.Load(CloudSaveService::SaveGameName, loading.Callback());
    service.Save(CloudSaveService::SaveGameName, "x", saving.Callback());
    EXPECT_EQ(saving.calls, 1);
    EXPECT_FALSE(saving.success);
    EXPECT_TRUE(
        logs.Contains(LogLevel::Error, "another operating: (read) is processing, SaveToCloud request will be droped"));
    EXPECT_EQ(service.GetOperation(), CloudOperation::read);
    platform->Pump();
    platform->Pump();
    EXPECT_EQ(loading.calls, 1);
}

TEST_F(CloudSaveServiceTest, SignedOutRequestsFailAtOnceWithoutAnError) {
    auto offline = std::make_shared<LocalCloudPlatform>(folder.Path("cloud"));
    offline->SetSignInAllowed(false);
    CloudSaveService signedOut = MakeService(offline, "Phone A");
    signedOut.Start();
    offline->Pump();
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Authentication failed :"));
    logs.Clear();
    signedOut.Save(CloudSaveService::SaveGameName, "text", {});
    EXPECT_EQ(logs.Records().size(), 4u);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
    Answer loaded;
    signedOut.Load(CloudSaveService::SaveGameName, loaded.Callback());
    EXPECT_EQ(loaded.calls, 1);
    EXPECT_FALSE(signedOut.IsCloudAvailable());
    signedOut.ShowLeaderboard();
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(CloudSaveServiceTest, CancelledReadCallsNobodyWhenItEnds) {
    Answer loaded;
    service.Load(CloudSaveService::SaveGameName, loaded.Callback());
    service.CancelOperation();
    EXPECT_EQ(service.GetOperation(), CloudOperation::none);
    platform->Pump();
    platform->Pump();
    EXPECT_EQ(loaded.calls, 0);
    EXPECT_EQ(service.GetOperation(), CloudOperation::none);
}

// A read cancelled while the platform still works on it answers later; that answer belongs to the
// cancelled request and must not finish the save that was started after the cancel.
TEST_F(CloudSaveServiceTest, LateAnswerOfACancelledRequestDoesNotActOnTheNextOne) {
    Answer loaded;
    service.Load(CloudSaveService::SaveGameName, loaded.Callback());
    service.CancelOperation();
    Answer saved;
    service.Save(CloudSaveService::SaveGameName, "after the cancel", saved.Callback());
    EXPECT_EQ(service.GetOperation(), CloudOperation::write);
    for (int i = 0; i < 4; ++i) platform->Pump();
    EXPECT_EQ(loaded.calls, 0);
    EXPECT_EQ(saved.calls, 1);
    EXPECT_TRUE(saved.success);
    Answer check;
    service.Load(CloudSaveService::SaveGameName, check.Callback());
    for (int i = 0; i < 4; ++i) platform->Pump();
    ASSERT_TRUE(check.data);
    EXPECT_EQ(CloudSaveService::ParseCloudData(*check.data)->data, "after the cancel");
}

TEST_F(CloudSaveServiceTest, SignInLogsNoPersonalIdentifiers) {
    logs.Clear();
    service.SignIn();
    platform->Pump();
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Signed in"));
    for (const auto& record : logs.Records()) {
        EXPECT_EQ(record.message.find(platform->UserName()), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find(platform->UserId()), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find("Underage"), std::string::npos) << record.message;
    }
}

TEST_F(CloudSaveServiceTest, ConflictKeepsTheMostRecentlySavedVersion) {
    service.Save(CloudSaveService::SaveGameName, "from A", {});
    platform->Pump();
    platform->Pump();
    // Another device's newer version arrives beside ours.
    const auto cloud = folder.Path("cloud");
    CloudData other;
    other.data = "from B";
    std::ofstream(cloud / "player.data~phone-b") << other.ToBytes();
    std::filesystem::last_write_time(cloud / "player.data~phone-b",
                                     std::filesystem::last_write_time(cloud / "player.data") + std::chrono::hours(1));
    Answer loaded;
    service.Load(CloudSaveService::SaveGameName, loaded.Callback());
    platform->Pump();
    platform->Pump();
    ASSERT_TRUE(loaded.data);
    EXPECT_EQ(CloudSaveService::ParseCloudData(*loaded.data)->data, "from B");
    EXPECT_FALSE(std::filesystem::exists(cloud / "player.data~phone-b"));
}

TEST_F(CloudSaveServiceTest, DeleteAndBadNames) {
    service.Save(CloudSaveService::SaveGameName, "x", {});
    platform->Pump();
    platform->Pump();
    Answer removed;
    service.Delete(CloudSaveService::SaveGameName, removed.Callback());
    platform->Pump();
    EXPECT_TRUE(removed.success);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("cloud/player.data")));
    for (const char* name : {"../escape", "a/b", ""}) {
        Answer bad;
        service.Save(name, "x", bad.Callback());
        platform->Pump();
        EXPECT_FALSE(bad.success) << name;
        EXPECT_EQ(service.GetOperation(), CloudOperation::none) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("escape")));
}

TEST_F(CloudSaveServiceTest, UnreadableCloudRecordIsNull) {
    // Fields of the wrong type or range refuse the whole record (a float date would be undefined or truncated).
    for (const char* bytes : {"", "not json", "[1,2]", "{\"saveTime\":\"soon\"}", "{\"saveTime\":1e19}",
                              "{\"saveTime\":1.5}", "{\"saveTime\":18446744073709551615}", "{\"data\":5}",
                              "{\"saveName\":null}", "{\"deviceName\":[\"a\"]}"}) {
        logs.Clear();
        EXPECT_FALSE(CloudSaveService::ParseCloudData(bytes)) << bytes;
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "Deserialize CloudData Error:")) << bytes;
    }
    EXPECT_EQ(CloudSaveService::ParseCloudData("{\"data\":\"d\"}")->data, "d");
}

// A save at a known moment keeps the bytes it always had: the record's save time in the platform's local
// form, and the dates of the log and of the platform's description in the device's zone.
TEST_F(CloudSaveServiceTest, AKnownSaveTimeIsWrittenAndReadBackAsBefore) {
    wallClock.SetOffset(3600);
    auto recording = std::make_shared<RecordingCloudPlatform>(folder.Path("cloud"));
    CloudSaveService recorded = MakeService(recording, "Phone A");
    recorded.Start();
    recording->Pump();
    logs.Clear();
    Answer saved;
    recorded.Save(CloudSaveService::SaveGameName, "text", saved.Callback());
    recording->Pump();
    recording->Pump();
    ASSERT_TRUE(saved.success);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "存档时间:2026-12-30 05:00:00"));
    EXPECT_EQ(recording->descriptions, std::vector<std::string>{"Saved game at 2026-12-30 05:00:00"});
    ASSERT_EQ(recording->committed.size(), 1u);
    EXPECT_EQ(recording->committed.front(),
              "{\"saveTime\":-8584030036854775808,\"saveName\":\"player.data\",\"deviceName\":\"Phone A\","
              "\"data\":\"text\"}");
    const auto back = CloudSaveService::ParseCloudData(recording->committed.front());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SaveTimeUtc(), DateTime::FromCalendar(2026, 12, 30, 4, 0, 0));
    EXPECT_EQ(back->lastSaveTime(), DateTime::FromCalendar(2026, 12, 30, 5, 0, 0));
}

// The game's pages reach the platform (which hands them to the system) only as plain web addresses; a file,
// a command-line option, a user name or a space is refused with an error and never reaches it.
TEST_F(CloudSaveServiceTest, OnlyWebAddressesAreHandedToThePlatform) {
    auto recording = std::make_shared<RecordingCloudPlatform>(folder.Path("cloud"));
    CloudSaveService recorded = MakeService(recording, "Phone A");
    const std::pair<const char*, bool> addresses[] = {
        {"https://quillfen.example/privacy", true}, {"HTTP://quillfen.example/terms?x=1", true},
        {"file:///etc/passwd", false},              {"--help", false},
        {"https://user@quillfen.example/", false},  {"https://quillfen.example/a b", false},
        {"https:///nohost", false},                 {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& [address, ok] : addresses) {
        SCOPED_TRACE(address);
        logs.Clear();
        EXPECT_EQ(recorded.OpenUrl(address), ok);
        EXPECT_EQ(logs.Contains(LogLevel::Error, std::string("Not a web address, not opened: ") + address), !ok);
        if (ok) expected.emplace_back(address);
    }
    EXPECT_EQ(recording->opened, expected);
    recorded.OpenAppPage();
    expected.push_back(CloudSaveService::AppPageSetting());
    EXPECT_EQ(recording->opened, expected);
}

TEST_F(CloudSaveServiceTest, SaveTimeReadsInTheReadersZone) {
    CloudData record;
    // 12:00 at UTC+8 is 04:00 universal time; at UTC+1 it reads 05:00.
    record.saveTime = CloudData::ToSaveTime(DateTime::FromCalendar(2026, 6, 1, 4, 0, 0));
    const auto back = CloudSaveService::ParseCloudData(record.ToBytes());
    EXPECT_EQ(back->lastSaveTime(3600), DateTime::FromCalendar(2026, 6, 1, 5, 0, 0));
}

TEST_F(CloudSaveServiceTest, AutoBackupHoldsOnlyForTheVersionThatTurnedItOn) {
    EXPECT_FALSE(service.IsAutoBackupOn());
    service.SetAutoBackup(true);
    EXPECT_EQ(settings.GetString("AutoBackupToCloudKey"), "1.4.0");
    EXPECT_TRUE(service.IsAutoBackupOn());
    service.CheckAutoBackupAfterUpdate();
    EXPECT_TRUE(dialogs.empty());
    settings.SetString("AutoBackupToCloudKey", "1.3.9");
    EXPECT_FALSE(service.IsAutoBackupOn());
    service.CheckAutoBackupAfterUpdate();
    service.CheckAutoBackupAfterUpdate();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(settings.GetString("AutoBackupToCloudKey"), "");
    EXPECT_EQ(service.GetLeaderboardScore(), 0);
}

}  // namespace
}  // namespace quillfen
