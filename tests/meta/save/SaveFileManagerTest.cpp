#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/device/DataFolderLock.h"
#include "meta/save/ExploreMapData.h"
#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileManager.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

using engine::LogLevel;
namespace fs = std::filesystem;

constexpr const char* kKey = "01234567890123456789012345678901";

class SaveFileManagerTest : public ::testing::Test {
protected:
    void Start() { manager.Init(folder.Path("data"), "device-A"); }
    fs::path SavePath(const char* name) const { return folder.Path("data") / "saves" / name; }
    void WriteSave(const char* name, const std::string& saveText) const {
        manager.Codec().WriteFile(SavePath(name), saveText);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& r : logs.Records()) out.push_back(r.message);
        return out;
    }

    test::AssetTestFolder folder;
    test::LogCapture logs;
    SaveFileManager manager{SaveFileCodec(kKey)};
};

TEST_F(SaveFileManagerTest, FirstStartCreatesTheDeviceRecord) {
    Start();
    const auto path = SavePath("quillfen.basegamedata");
    ASSERT_TRUE(fs::is_regular_file(path));
    const auto read = manager.Codec().Deserialize<BaseGameData>(manager.Codec().ReadFile(path));
    EXPECT_EQ(read.key, "device-A");
    EXPECT_EQ(read.endlessMaxLevel, 15);
    EXPECT_EQ(read.endlessBestLevel, 0);
    EXPECT_EQ(read.build, 0);
    EXPECT_FALSE(read.open);
    EXPECT_EQ(read.dataVersion, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"存档文件不存在，新建存档", "游戏存储成功"}));
}

TEST_F(SaveFileManagerTest, DeviceRecordOfThisDeviceIsKeptAndOfAnotherIgnored) {
    Start();
    manager.GetGameData().endlessBestLevel = 9;
    manager.SaveGameData();
    SaveFileManager again{SaveFileCodec(kKey)};
    again.Init(folder.Path("data"), "device-A");
    EXPECT_EQ(again.GetGameData().endlessBestLevel, 9);

    const std::string before = folder.Read("data/saves/quillfen.basegamedata");
    SaveFileManager other{SaveFileCodec(kKey)};
    other.Init(folder.Path("data"), "device-B");
    EXPECT_EQ(other.GetGameData().endlessBestLevel, 0);
    EXPECT_EQ(other.GetGameData().key, "device-B");
    EXPECT_EQ(folder.Read("data/saves/quillfen.basegamedata"), before);
}

TEST_F(SaveFileManagerTest, SaveStampsTheVersionAndLoadReadsItBack) {
    Start();
    PlayerData player;
    player.dataVersion = 77;
    player.gem = 5;
    const std::string text = manager.Save(player);
    EXPECT_EQ(player.dataVersion, 0);
    EXPECT_EQ(text, manager.Codec().Serialize(player));
    const auto loaded = manager.Load<PlayerData>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->gem, 5);
    EXPECT_EQ(manager.FromSaveText<PlayerData>(text)->gem, 5);
}

TEST_F(SaveFileManagerTest, PlayerRecordOfAnotherVersionIsUsed) {
    Start();
    PlayerData old;
    old.dataVersion = 3;
    old.gem = 321;
    WriteSave("quillfen.playerdata", manager.Codec().Serialize(old));
    logs.Clear();
    auto loaded = manager.Load<PlayerData>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->gem, 321);
    EXPECT_EQ(loaded->dataVersion, 3);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "档案版本不符!"));
    EXPECT_FALSE(logs.ContainsAny("已删除"));
    manager.Save(*loaded);
    EXPECT_EQ(manager.Load<PlayerData>()->dataVersion, 0);
}

TEST_F(SaveFileManagerTest, MapOfAnotherVersionIsDeleted) {
    Start();
    ExploreMapData old;
    old.dataVersion = 4;
    WriteSave("quillfen.exploremapdata", manager.Codec().Serialize(old));
    logs.Clear();
    EXPECT_FALSE(manager.Load<ExploreMapData>());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"reading " + SavePath("quillfen.exploremapdata").string(), "档案版本不符!",
                                                    "托管类型档案,已删除旧版本数据"}));
    EXPECT_FALSE(fs::exists(SavePath("quillfen.exploremapdata")));
    logs.Clear();
    EXPECT_FALSE(manager.Load<ExploreMapData>());
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(SaveFileManagerTest, UnreadableSaveIsMovedAsideNeverOverwritten) {
    Start();
    const SaveFileCodec& codec = manager.Codec();
    const std::string good = codec.Encipher(codec.Serialize(PlayerData{}));
    const struct {
        const char* name;
        std::string fileText;
    } cases[] = {
        {"garbage", "this is not a save"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not xml", codec.Encipher("plain words")},
        {"wrong record", codec.Encipher(codec.Serialize(BaseGameData{}))},
    };
    for (const auto& c : cases) {
        const auto path = SavePath("quillfen.playerdata");
        fs::remove(path.string() + ".corrupt");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.fileText;
        logs.Clear();
        EXPECT_FALSE(manager.Load<PlayerData>()) << c.name;
        EXPECT_FALSE(fs::exists(path)) << c.name;
        EXPECT_EQ(folder.Read("data/saves/quillfen.playerdata.corrupt"), c.fileText) << c.name;
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u) << c.name;
        PlayerData fresh;
        manager.Save(fresh);
        EXPECT_EQ(folder.Read("data/saves/quillfen.playerdata.corrupt"), c.fileText) << c.name;
        EXPECT_TRUE(manager.Load<PlayerData>()) << c.name;
    }
}

TEST_F(SaveFileManagerTest, UnreadableDeviceRecordIsMovedAsideAndRenewed) {
    fs::create_directories(SavePath(""));
    std::ofstream(SavePath("quillfen.basegamedata")) << "junk";
    Start();
    EXPECT_EQ(folder.Read("data/saves/quillfen.basegamedata.corrupt"), "junk");
    EXPECT_EQ(manager.GetGameData().key, "device-A");
    EXPECT_TRUE(fs::is_regular_file(SavePath("quillfen.basegamedata")));
}

TEST_F(SaveFileManagerTest, FailedWriteRaisesAndKeepsTheOldFile) {
    Start();
    PlayerData player;
    player.gem = 1;
    manager.Save(player);
    const std::string before = folder.Read("data/saves/quillfen.playerdata");
    // A folder in the temporary file's place makes the write fail the way a full disk does.
    fs::create_directories(engine::AtomicFile::TempPathFor(SavePath("quillfen.playerdata")));
    player.gem = 2;
    EXPECT_THROW(manager.Save(player), SaveFileError);
    EXPECT_EQ(folder.Read("data/saves/quillfen.playerdata"), before);
    EXPECT_EQ(manager.Load<PlayerData>()->gem, 1);
}

// A save that exists but cannot be read at all (an I/O error, no permission: nothing said of its content)
// may well be good: it stays where it is, held, and nothing is written over it. Only content that does not
// read as a save is moved aside.
TEST_F(SaveFileManagerTest, SaveThatCannotBeOpenedIsHeldInPlaceNotSetAside) {
    Start();
    fs::create_directories(SavePath(""));
    // Reading this "file" fails with an I/O error, for root too.
    fs::create_symlink("/proc/self/mem", SavePath("quillfen.playerdata"));
    EXPECT_FALSE(manager.Load<PlayerData>());
    EXPECT_FALSE(logs.Contains(LogLevel::Warning, "the unreadable save was kept as"));
    EXPECT_FALSE(fs::exists(SavePath("quillfen.playerdata.corrupt")));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "it is kept as it is")) << logs.Errors();
    EXPECT_TRUE(manager.IsHeld(SavePath("quillfen.playerdata")));
    PlayerData player;
    for (int frame = 0; frame < 100; ++frame) EXPECT_THROW(manager.Save(player), SaveFileError);
    EXPECT_TRUE(fs::is_symlink(SavePath("quillfen.playerdata")));
    EXPECT_EQ(fs::read_symlink(SavePath("quillfen.playerdata")), "/proc/self/mem");
    const std::vector<SaveNotice> notices = manager.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, SaveNotice::Kind::Unreachable);
    EXPECT_LE(logs.Count(LogLevel::Error), 2u) << logs.Errors();
}

// The device record the same: one that cannot be opened (here a name that fails every read with an I/O
// error) is neither set aside nor replaced by a fresh one, and the good record behind it reads whole once
// the name leads to it again.
TEST_F(SaveFileManagerTest, ADeviceRecordThatCannotBeOpenedIsKeptAsItIs) {
    Start();
    manager.GetGameData().endlessBestLevel = 33;
    manager.SaveGameData();
    fs::rename(SavePath("quillfen.basegamedata"), folder.Path("good-record"));
    fs::create_symlink("/proc/self/mem", SavePath("quillfen.basegamedata"));
    SaveFileManager again{SaveFileCodec(kKey)};
    again.Init(folder.Path("data"), "device-A");
    EXPECT_TRUE(again.IsHeld(SavePath("quillfen.basegamedata")));
    EXPECT_THROW(again.SaveGameData(), SaveFileError);
    EXPECT_FALSE(fs::exists(SavePath("quillfen.basegamedata.corrupt")));
    EXPECT_EQ(fs::read_symlink(SavePath("quillfen.basegamedata")), "/proc/self/mem");
    fs::remove(SavePath("quillfen.basegamedata"));
    fs::create_symlink(folder.Path("good-record"), SavePath("quillfen.basegamedata"));
    SaveFileManager next{SaveFileCodec(kKey)};
    next.Init(folder.Path("data"), "device-A");
    EXPECT_EQ(next.GetGameData().endlessBestLevel, 33);
}

// A save that is a link (the player keeps it in a synced folder) is saved through the link: its target is
// replaced in its own folder and the link stays.
TEST_F(SaveFileManagerTest, ALinkedSaveIsSavedThroughTheLink) {
    Start();
    fs::create_directories(folder.Path("synced"));
    PlayerData first;
    first.gem = 1;
    manager.Codec().WriteFile(folder.Path("synced/player"), manager.ToSaveText(first));
    fs::create_symlink(folder.Path("synced/player"), SavePath("quillfen.playerdata"));
    PlayerData player = *manager.Load<PlayerData>();
    player.gem = 77;
    manager.Save(player);
    EXPECT_TRUE(fs::is_symlink(SavePath("quillfen.playerdata")));
    SaveFileManager next{SaveFileCodec(kKey)};
    next.Init(folder.Path("data"), "device-A");
    EXPECT_EQ(next.Load<PlayerData>()->gem, 77);
    fs::remove(SavePath("quillfen.playerdata"));
    fs::copy_file(folder.Path("synced/player"), SavePath("quillfen.playerdata"));
    EXPECT_EQ(next.Load<PlayerData>()->gem, 77);  // the target itself holds the save
}

// A save folder, or the data folder, that is a link whose target is missing (a mount that comes late, a
// synced folder not there yet), and a path with a file where a folder should be, are "cannot be reached",
// never "no save": held, told once, the log not flooded by the retries, and when the target appears with
// the player's save, that save is never written over.
TEST_F(SaveFileManagerTest, ADanglingLinkOrAFileOnThePathIsHeldNotReadAsNoSave) {
    struct Case {
        const char* name;
        const char* linkName;   // the name made a link (or a file), relative to the folder
        const char* reason;     // in the logged error
    };
    for (const Case c : {Case{"saves folder a dangling link", "data/saves", "which is not there"},
                         Case{"data folder a dangling link", "data", "which is not there"},
                         Case{"a file where the data folder should be", "data", "a part of its path is a file"}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.Path("data"));
        fs::remove_all(folder.Path("away"));
        {
            SaveFileManager first{SaveFileCodec(kKey)};
            first.Init(folder.Path("data"), "device-A");
            PlayerData kept;
            kept.level = 7;
            kept.gem = 4242;
            first.Save(kept);
        }
        const std::string before = folder.Read("data/saves/quillfen.playerdata");
        fs::rename(folder.Path(c.linkName), folder.Path("away"));
        const bool asFile = std::string_view(c.reason).starts_with("a part");
        if (asFile) {
            std::ofstream(folder.Path(c.linkName)) << "in the way";
        } else {
            fs::create_symlink(folder.Path("away"), folder.Path(c.linkName));
            fs::rename(folder.Path("away"), folder.Path("away-later"));  // the target goes: the link dangles
        }

        test::LogCapture later;
        SaveFileManager again{SaveFileCodec(kKey)};
        again.Init(folder.Path("data"), "device-A");
        EXPECT_FALSE(again.Load<PlayerData>());
        EXPECT_FALSE(later.Contains(LogLevel::Info, "存档文件不存在")) << later.Errors();
        EXPECT_TRUE(later.Contains(LogLevel::Error, c.reason)) << later.Errors();
        EXPECT_TRUE(again.IsHeld(SavePath("quillfen.playerdata")));
        EXPECT_TRUE(again.IsHeld(SavePath("quillfen.basegamedata")));
        PlayerData fresh;
        for (int frame = 0; frame < 1000; ++frame) EXPECT_THROW(again.Save(fresh), SaveFileError);
        EXPECT_LE(later.Count(LogLevel::Error), 4u) << later.Errors();
        const std::vector<SaveNotice> notices = again.TakeNotices();
        ASSERT_EQ(notices.size(), 2u);
        EXPECT_EQ(notices[0].kind, SaveNotice::Kind::Unreachable);
        EXPECT_EQ(notices[1].kind, SaveNotice::Kind::Unreachable);

        // The target appears: the save there was never read, so nothing is written over it.
        if (asFile) {
            fs::remove(folder.Path(c.linkName));
            fs::rename(folder.Path("away"), folder.Path(c.linkName));
        } else {
            fs::rename(folder.Path("away-later"), folder.Path("away"));
        }
        for (int frame = 0; frame < 10; ++frame) EXPECT_THROW(again.Save(fresh), SaveFileError);
        EXPECT_THROW(again.SaveGameData(), SaveFileError);
        EXPECT_EQ(folder.Read("data/saves/quillfen.playerdata"), before);
        EXPECT_EQ(again.Load<PlayerData>()->gem, 4242);
        if (!asFile) fs::remove(folder.Path(c.linkName));
        fs::rename(folder.Path(asFile ? c.linkName : "away"), folder.Path("kept"));
        fs::remove_all(folder.Path("kept"));
    }
}

// When the disk will not let the unreadable file go, nothing is saved over it.
TEST_F(SaveFileManagerTest, UnreadableSaveThatCannotBeMovedIsNeverWrittenOver) {
    Start();
    folder.Write("data/saves/quillfen.playerdata", "not a save");
    // A folder in the way of the aside name, and of every numbered one the mover tries, blocks the move.
    fs::create_directories(SavePath("quillfen.playerdata.corrupt"));
    for (int i = 1; i < 1000; ++i)
        fs::create_directories(SavePath(("quillfen.playerdata.corrupt-" + std::to_string(i)).c_str()));
    EXPECT_FALSE(manager.Load<PlayerData>());
    PlayerData player;
    EXPECT_THROW(manager.Save(player), SaveFileError);
    EXPECT_EQ(folder.Read("data/saves/quillfen.playerdata"), "not a save");
    fs::remove(SavePath("quillfen.playerdata.corrupt"));  // the disk lets it go: the next save moves it and writes
    manager.Save(player);
    EXPECT_EQ(folder.Read("data/saves/quillfen.playerdata.corrupt"), "not a save");
}

// A file where the save folder should be: no save can be looked at there, which is not "no save" (the folder
// may be put back); the records are held, and a write is an error, never a crash.
TEST_F(SaveFileManagerTest, UnwritableSaveFolderIsAnErrorNotACrash) {
    fs::create_directories(folder.Path("data"));
    std::ofstream(folder.Path("data/saves")) << "a file where the folder should be";
    Start();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "a part of its path is a file, not a folder")) << logs.Errors();
    EXPECT_TRUE(manager.IsHeld(SavePath("quillfen.basegamedata")));
    EXPECT_FALSE(manager.Load<PlayerData>());
    PlayerData player;
    EXPECT_THROW(manager.Save(player), SaveFileError);
}

TEST_F(SaveFileManagerTest, DeleteAndARemovedSaveFolder) {
    Start();
    manager.Delete<PlayerData>();  // no file: nothing happens
    PlayerData player;
    manager.Save(player);
    manager.Delete<PlayerData>();
    EXPECT_FALSE(manager.Load<PlayerData>());
    fs::remove_all(SavePath(""));
    manager.Save(player);
    EXPECT_TRUE(manager.Load<PlayerData>());
    EXPECT_EQ(manager.PathOf<ExploreMapData>().filename(), "quillfen.exploremapdata");
}


// A save folder that cannot be reached at start (here a link that loops; an I/O error or a folder
// without permission looks the same) is no empty folder: the save behind it is held, the player's
// record that start-up makes is never written over it, and each hold is a notice for the player.
TEST_F(SaveFileManagerTest, AFolderThatCannotBeReachedIsHeldNotStartedAfresh) {
    Start();
    PlayerData kept;
    kept.level = 7;
    kept.gem = 4242;
    manager.Save(kept);
    const std::string before = folder.Read("data/saves/quillfen.playerdata");
    fs::rename(SavePath(""), folder.Path("data/saves-away"));
    fs::create_symlink(folder.Path("data/saves"), folder.Path("data/saves"));  // ELOOP on every look

    test::LogCapture later;
    SaveFileManager again{SaveFileCodec(kKey)};
    again.Init(folder.Path("data"), "device-A");
    EXPECT_FALSE(again.Load<PlayerData>());
    EXPECT_FALSE(later.Contains(LogLevel::Info, "存档文件不存在"));
    EXPECT_TRUE(later.Contains(LogLevel::Error, "nothing is saved over it")) << later.Errors();
    PlayerData fresh;
    for (int frame = 0; frame < 200; ++frame) EXPECT_THROW(again.Save(fresh), SaveFileError);
    EXPECT_THROW(again.SaveGameData(), SaveFileError);
    EXPECT_LE(later.Count(LogLevel::Error), 3u) << later.Errors();

    // The folder comes back: what is in it was never read, so it is still not written over.
    fs::remove(folder.Path("data/saves"));
    fs::rename(folder.Path("data/saves-away"), SavePath(""));
    EXPECT_THROW(again.Save(fresh), SaveFileError);
    EXPECT_EQ(folder.Read("data/saves/quillfen.playerdata"), before);
    EXPECT_TRUE(again.IsHeld(SavePath("quillfen.playerdata")));

    const std::vector<SaveNotice> notices = again.TakeNotices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], (SaveNotice{SaveNotice::Kind::Unreachable, SavePath("quillfen.basegamedata"),
                                      SavePath("quillfen.basegamedata")}));
    EXPECT_EQ(notices[1].kind, SaveNotice::Kind::Unreachable);
    EXPECT_EQ(notices[1].file, SavePath("quillfen.playerdata"));
    EXPECT_TRUE(again.TakeNotices().empty());

    // Read again once it is there, it is the record that saves go on from.
    EXPECT_EQ(again.Load<PlayerData>()->gem, 4242);
    EXPECT_FALSE(again.IsHeld(SavePath("quillfen.playerdata")));

    // The next start reads the save as it was.
    SaveFileManager next{SaveFileCodec(kKey)};
    next.Init(folder.Path("data"), "device-A");
    EXPECT_EQ(next.Load<PlayerData>()->gem, 4242);
}

// A folder that comes back empty holds nothing to lose: saving goes on there.
TEST_F(SaveFileManagerTest, AFolderThatComesBackWithoutTheSaveIsSavedInto) {
    fs::create_directories(folder.Path("data"));
    fs::create_symlink(folder.Path("data/saves"), folder.Path("data/saves"));
    Start();
    EXPECT_FALSE(manager.Load<PlayerData>());
    PlayerData player;
    player.gem = 12;
    EXPECT_THROW(manager.Save(player), SaveFileError);
    fs::remove(folder.Path("data/saves"));
    manager.Save(player);
    EXPECT_EQ(manager.Load<PlayerData>()->gem, 12);
    EXPECT_FALSE(manager.IsHeld(SavePath("quillfen.playerdata")));
}

// A save goes only to the file the game read or made. A link put in place of the save while the game runs
// (to a file of the player's own) is not written through: the save is held and told like one out of reach,
// its error logged once, and it goes on once the name leads to the game's own file again or is free. The
// game's own saves, each a new file renamed over the last, go on as ever.
TEST_F(SaveFileManagerTest, ALinkPutInPlaceOfTheSaveWhileTheGameRunsIsNotWrittenThrough) {
    Start();
    const fs::path save = SavePath("quillfen.playerdata");
    const fs::path notes = folder.Path("notes.txt");
    std::ofstream(notes) << "the player's own notes";
    PlayerData player;
    player.gem = 1;
    manager.Save(player);
    player.gem = 2;
    manager.Save(player);  // over the game's own file, renamed in by the save before
    EXPECT_EQ(manager.Load<PlayerData>()->gem, 2);

    fs::rename(save, folder.Path("kept"));
    fs::create_symlink(notes, save);
    player.gem = 3;
    const std::size_t errorsBefore = logs.Count(LogLevel::Error);
    for (int frame = 0; frame < 50; ++frame) EXPECT_THROW(manager.Save(player), SaveFileError);
    EXPECT_EQ(folder.Read("notes.txt"), "the player's own notes");
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_TRUE(manager.IsHeld(save));
    EXPECT_EQ(manager.Notices(), (std::vector<SaveNotice>{{SaveNotice::Kind::Unreachable, save, save}}));
    EXPECT_EQ(logs.Count(LogLevel::Error), errorsBefore + 1) << logs.Errors();

    // The game's own file back in its place: the next save goes there.
    fs::remove(save);
    fs::rename(folder.Path("kept"), save);
    manager.Save(player);
    EXPECT_FALSE(manager.IsHeld(save));
    EXPECT_EQ(manager.Load<PlayerData>()->gem, 3);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "came 49 more times")) << logs.Errors();

    // Removed, nothing is there to write over: the game makes its file anew.
    fs::remove(save);
    fs::create_symlink(notes, save);
    EXPECT_THROW(manager.Save(player), SaveFileError);
    fs::remove(save);
    player.gem = 4;
    manager.Save(player);
    EXPECT_EQ(manager.Load<PlayerData>()->gem, 4);
    EXPECT_EQ(folder.Read("notes.txt"), "the player's own notes");
}

// Each way the name can come to lead elsewhere, for a save there at start (a plain file, a link written
// through as it was found) and for one the game has not made yet.
TEST_F(SaveFileManagerTest, ASaveWhoseNameLeadsElsewhereNowIsHeld) {
    struct Case {
        const char* what;
        std::function<void()> atStart;  // what is there when the game starts
        std::function<void()> inPlay;   // what is done to it while the game runs
    };
    const fs::path save = SavePath("quillfen.basegamedata");
    const auto linkTo = [&](const char* target) {
        return [this, save, target] {
            fs::remove(save);
            fs::create_symlink(folder.Path(target), save);
        };
    };
    const Case cases[] = {
        {"a plain save, a link put in its place", [] {}, linkTo("notes.txt")},
        {"a plain save, another file moved over it", [] {},
         [&] {
             fs::copy_file(folder.Path("notes.txt"), folder.Path("copy"));
             fs::rename(folder.Path("copy"), save);
         }},
        {"a link found at start, retargeted", linkTo("synced"), linkTo("notes.txt")},
        {"a link found at start, to a place with no file", linkTo("synced"), linkTo("elsewhere")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.Path("data"));
        fs::remove(folder.Path("synced"));
        fs::remove(folder.Path("elsewhere"));
        std::ofstream(folder.Path("notes.txt")) << "notes";
        {
            SaveFileManager first{SaveFileCodec(kKey)};
            first.Init(folder.Path("data"), "device-A");
        }
        fs::copy_file(save, folder.Path("synced"));
        c.atStart();
        Start();
        manager.GetGameData().endlessBestLevel = 7;
        manager.SaveGameData();  // found at start: written as it was found
        c.inPlay();
        manager.GetGameData().endlessBestLevel = 8;
        EXPECT_THROW(manager.SaveGameData(), SaveFileError);
        EXPECT_TRUE(manager.IsHeld(save));
        EXPECT_EQ(folder.Read("notes.txt"), "notes");
        EXPECT_FALSE(fs::exists(folder.Path("elsewhere")));
    }

    // Nothing there at start, and a link put there before the game's first save.
    fs::remove_all(folder.Path("data"));
    Start();
    const fs::path player = SavePath("quillfen.playerdata");
    fs::create_symlink(folder.Path("notes.txt"), player);
    PlayerData record;
    EXPECT_THROW(manager.Save(record), SaveFileError);
    EXPECT_EQ(folder.Read("notes.txt"), "notes");
    EXPECT_TRUE(manager.IsHeld(player));
}

// An error that comes back on every retry is logged once, and how often it came is told when it ends.
TEST_F(SaveFileManagerTest, ARepeatedErrorIsLoggedOnceWithItsCount) {
    fs::create_directories(folder.Path("data"));
    std::ofstream(folder.Path("data/saves")) << "a file where the folder should be";
    Start();
    const std::size_t atStart = logs.Count(LogLevel::Error);
    PlayerData player;
    for (int frame = 0; frame < 240; ++frame) EXPECT_THROW(manager.Save(player), SaveFileError);
    EXPECT_LE(logs.Count(LogLevel::Error), atStart + 2) << logs.Errors();
    fs::remove(folder.Path("data/saves"));
    manager.Save(player);
    // Logged at start (the device record is held there, so no write is tried), then back in each of the 240 saves.
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "came 240 more times")) << logs.Errors();
}

// Two games on one data folder: the one that found it owned by the other reads what is there and writes
// nothing at all (no save, no delete, no set-aside, no fresh device record), so the owner's later saves are not
// undone by the record this one loaded before them; it is told once.
TEST_F(SaveFileManagerTest, InAFolderAnotherGameOwnsNothingIsWritten) {
    Start();
    PlayerData owned;
    owned.gem = 40;
    manager.Save(owned);
    folder.Write("data/saves/quillfen.exploremapdata", "not a map");
    const engine::DataFolderLock owner(folder.Path("data"));
    ASSERT_TRUE(owner.Owns()) << owner.Why();
    const engine::DataFolderLock second(folder.Path("data"));
    ASSERT_EQ(second.GetState(), engine::DataFolderLock::State::OwnedByAnother);
    fs::remove(SavePath("quillfen.basegamedata"));  // even a missing device record is not made afresh
    const auto files = [this] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path("data"))) {
            const std::string inside = fs::relative(entry.path(), folder.Path()).string();
            if (entry.is_regular_file()) found[inside] = folder.Read(inside);
        }
        return found;
    };
    const auto atStart = files();

    SaveFileManager other{SaveFileCodec(kKey)};
    other.Init(folder.Path("data"), "device-A");
    EXPECT_TRUE(other.IsOtherGamesFolder());
    std::optional<PlayerData> loaded = other.Load<PlayerData>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->gem, 40);
    loaded->gem = 0;  // the pack the owner bought since is not bought back by this game's older record
    EXPECT_THROW(other.Save(*loaded), SaveFileError);
    EXPECT_THROW(other.SaveGameData(), SaveFileError);
    EXPECT_FALSE(other.Load<ExploreMapData>());  // unreadable, but the owner's to set aside
    other.Delete<PlayerData>();
    EXPECT_TRUE(other.IsHeld(SavePath("quillfen.playerdata")));
    EXPECT_EQ(files(), atStart);
    EXPECT_EQ(manager.Load<PlayerData>()->gem, 40);
    other.MoveAside(SavePath("ExploreData.xml"));  // the run modes' look for an earlier file that is not there
    EXPECT_EQ(other.Notices(), (std::vector<SaveNotice>{
                                   {SaveNotice::Kind::OtherGame, folder.Path("data"), folder.Path("data")},
                                   {SaveNotice::Kind::Held, SavePath("quillfen.exploremapdata"),
                                    SavePath("quillfen.exploremapdata")},
                               }));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "another game uses the data folder")) << logs.Errors();
}

// Each save set aside or held is a notice naming where the kept copy lies.
TEST_F(SaveFileManagerTest, SetAsideAndHeldSavesAreNotices) {
    Start();
    folder.Write("data/saves/quillfen.playerdata", "not a save");
    fs::create_directories(SavePath("quillfen.exploremapdata.corrupt"));
    for (int i = 1; i < 1000; ++i)
        fs::create_directories(SavePath(("quillfen.exploremapdata.corrupt-" + std::to_string(i)).c_str()));
    folder.Write("data/saves/quillfen.exploremapdata", "not a map");
    EXPECT_FALSE(manager.Load<PlayerData>());
    EXPECT_FALSE(manager.Load<ExploreMapData>());
    EXPECT_FALSE(manager.Load<ExploreMapData>());  // told once
    const std::vector<SaveNotice> notices = manager.Notices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], (SaveNotice{SaveNotice::Kind::SetAside, SavePath("quillfen.playerdata"),
                                      SavePath("quillfen.playerdata.corrupt")}));
    EXPECT_EQ(notices[1], (SaveNotice{SaveNotice::Kind::Held, SavePath("quillfen.exploremapdata"),
                                      SavePath("quillfen.exploremapdata")}));
    manager.Delete<ExploreMapData>();  // a held save is not deleted either
    EXPECT_EQ(folder.Read("data/saves/quillfen.exploremapdata"), "not a map");
    // Its read error is logged once too, however often the map is asked for.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(manager.Load<ExploreMapData>());
    int readErrors = 0;
    for (const auto& r : logs.Records()) {
        readErrors += r.message.find("exploremapdata cannot be read") != std::string::npos ||
                      r.message.find("ExploreMapData cannot be read") != std::string::npos;
    }
    EXPECT_EQ(readErrors, 1);
}

// With a device id for this session only (its file could not be read), the device record on disk belongs to
// the id that could not be read: it is held, neither read nor written over, and told; when there is none,
// none is made under the session's id.
TEST_F(SaveFileManagerTest, WithAnIdForThisSessionOnlyTheDeviceRecordIsHeldAndTold) {
    Start();
    manager.GetGameData().endlessBestLevel = 9;
    manager.SaveGameData();
    const fs::path record = SavePath("quillfen.basegamedata");
    const std::string before = folder.Read("data/saves/quillfen.basegamedata");
    const fs::path idFile = folder.Path("data") / "device-id";
    SaveFileManager session{SaveFileCodec(kKey)};
    session.Init(folder.Path("data"), "session-id", idFile);
    EXPECT_EQ(session.GetGameData().key, "session-id");
    EXPECT_EQ(session.GetGameData().endlessBestLevel, 0);
    EXPECT_TRUE(session.IsHeld(record));
    EXPECT_THROW(session.SaveGameData(), SaveFileError);
    session.Delete<BaseGameData>();
    EXPECT_EQ(folder.Read("data/saves/quillfen.basegamedata"), before);
    EXPECT_EQ(session.Notices(), (std::vector<SaveNotice>{{SaveNotice::Kind::DeviceIdHeld, idFile, record}}));

    fs::remove(record);
    SaveFileManager fresh{SaveFileCodec(kKey)};
    fresh.Init(folder.Path("data"), "session-id", idFile);
    EXPECT_THROW(fresh.SaveGameData(), SaveFileError);
    EXPECT_FALSE(fs::exists(record));
}

// Temporaries that killed writers left of a save's own name are gone after a start; no save is read from
// them. Files that only start like a save's temporary are someone else's and stay.
TEST_F(SaveFileManagerTest, StartRemovesTheTemporariesOfDeadWriters) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string pid = std::to_string(child);
    const std::vector<std::string> gone = {"quillfen.playerdata." + pid + ".tmp",
                                           "quillfen.basegamedata." + pid + ".tmp", "quillfen.run_2." + pid + ".tmp"};
    const std::vector<std::string> kept = {
        "quillfen.playerdata." + std::to_string(::getppid()) + ".tmp",  // its writer may be writing it now
        "quillfen.playerdata.bak." + pid + ".tmp",
        "quillfen.playerdata-old." + pid + ".tmp",
        "quillfen.PlayerData." + pid + ".tmp",
        "quillfen.." + pid + ".tmp",
        "notes." + pid + ".tmp"};
    for (const std::string& name : gone) folder.Write("data/saves/" + name, "half a save");
    for (const std::string& name : kept) folder.Write("data/saves/" + name, "someone's");
    Start();
    for (const std::string& name : gone) EXPECT_FALSE(folder.Exists("data/saves/" + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(folder.Exists("data/saves/" + name)) << name;
}

}  // namespace
}  // namespace quillfen
