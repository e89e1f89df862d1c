// The start screen tells the player, once, about the saves that start-up could
// not use: a save set aside (and where the kept copy lies), a save folder that
// could not be reached, a settings file that could not be read. Played through
// the game's own start from the start scene into the lobby.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "core/Localization.h"
#include "engine/device/DataFolderLock.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/settings/SettingsStore.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/save/SaveFileManager.h"
#include "support/FolderContents.h"
#include "support/HeadlessGame.h"
#include "support/PointerDriver.h"
#include "support/ScopedFrameClock.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/SaveTroubleNotice.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

namespace fs = std::filesystem;

class SaveTroubleNoticeTest : public HeadlessGameTest {
protected:
    // Starts the game after `prepare` has laid out the device's data folder.
    void StartOver(const std::function<void(const fs::path& data)>& prepare) {
        ASSERT_NO_FATAL_FAILURE(StartGame({}, [&] { prepare(engine_->TempDir() / "data"); }));
    }
    // Starts the game through its own start into the lobby, its data folder laid out by `lay` before anything
    // of the game (its lock included) looks at it.
    void StartOnData(const std::function<void(const fs::path& data)>& lay) {
        engine_ = std::make_unique<HeadlessEngine>();
        lay(engine_->TempDir() / "data");
        ASSERT_NO_FATAL_FAILURE(app_.Register(engine_->Scenes()));
        ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
        engine_->AdvanceFrames(2);
        ASSERT_EQ(Active(), "Lobby");
    }
    fs::path Saves() const { return engine_->TempDir() / "data" / "saves"; }
    CommonDialogUI* Dialog() const {
        return static_cast<CommonDialogUI*>(UIManager::Current().Get(CommonDialogUI::ClassName));
    }
    std::string Shown() const {
        CommonDialogUI* dialog = Dialog();
        return dialog && dialog->contentTxt.Get() ? dialog->contentTxt.Get()->GetText() : std::string();
    }
    // What the start screen shows once its own first question (the guide, on a first start) is answered.
    std::string Told() {
        engine_->AdvanceSeconds(0.5);
        CommonDialogUI* dialog = Dialog();
        if (dialog && dialog->titleTxt.Get()->GetText() == Localization::GetText("UI_First_Guide_Title")) {
            UIManager::Current().Close(CommonDialogUI::ClassName);
            engine_->AdvanceSeconds(0.5);
        }
        return UIManager::Current().IsOpen(CommonDialogUI::ClassName) ? Shown() : std::string();
    }
    ScopedFrameClock frameClock_;
    static std::string Filled(std::string_view key, const fs::path& first, const fs::path& second = {}) {
        std::string text = Localization::GetText(key);
        text.replace(text.find("{0}"), 3, first.string());
        if (const auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, second.string());
        return text;
    }
};

TEST_F(SaveTroubleNoticeTest, ASetAsideSaveIsToldOnceWithWhereItLies) {
    ASSERT_NO_FATAL_FAILURE(StartOver([](const fs::path& data) {
        fs::create_directories(data / "saves");
        std::ofstream(data / "saves" / "quillfen.playerdata") << "tampered";
    }));
    const std::string told = Told();
    const fs::path file = Saves() / "quillfen.playerdata";
    EXPECT_EQ(told, Filled("UI_SaveTrouble_SetAside", file, fs::path(file.string() + ".corrupt")));
    EXPECT_EQ(Dialog()->titleTxt.Get()->GetText(), Localization::GetText("UI_SaveTrouble_Title"));
    std::ifstream kept(file.string() + ".corrupt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "tampered");

    // Told once: the start screen opened again says nothing more.
    UIManager::Current().Close(CommonDialogUI::ClassName);
    UIManager::Current().Close("StartUI");
    UIManager::Current().Open("StartUI");
    EXPECT_EQ(Told(), "");
}

TEST_F(SaveTroubleNoticeTest, AFolderThatCannotBeReachedIsToldAndNotWrittenOver) {
    ASSERT_NO_FATAL_FAILURE(StartOver([](const fs::path& data) {
        fs::create_directories(data);
        fs::create_symlink(data / "saves", data / "saves");  // every look at it fails
    }));
    const std::string shown = Told();
    EXPECT_NE(shown.find(Filled("UI_SaveTrouble_Unreachable", Saves() / "quillfen.basegamedata")), std::string::npos)
        << shown;
    EXPECT_NE(shown.find(Filled("UI_SaveTrouble_Unreachable", Saves() / "quillfen.playerdata")), std::string::npos)
        << shown;
    EXPECT_TRUE(SaveFileManager::Instance().IsHeld(Saves() / "quillfen.playerdata"));
    EXPECT_TRUE(fs::is_symlink(Saves()));
}

// A run save of the earlier store is read when the start screen looks for a run to resume (its Explore card
// shows one in progress); one set aside then is told at once, with where it lies, and only once.
TEST_F(SaveTroubleNoticeTest, AnEarlierRunSaveSetAsideIsToldOnTheStartScreen) {
    ASSERT_NO_FATAL_FAILURE(StartOver([](const fs::path& data) {
        fs::create_directories(data / "saves");
        std::ofstream(data / "saves" / "ExploreData.xml") << "<ExploreData><Version>1";
    }));
    const fs::path file = Saves() / "ExploreData.xml";
    EXPECT_EQ(Told(), Filled("UI_SaveTrouble_SetAside", file, fs::path(file.string() + ".corrupt")));
    EXPECT_EQ(std::ifstream(file.string() + ".corrupt").good(), true);
    UIManager::Current().Close(CommonDialogUI::ClassName);
    UIManager::Current().Close("StartUI");
    UIManager::Current().Open("StartUI");
    EXPECT_EQ(Told(), "");

    // No run is left to resume: the Explore button goes to the chapter choice.
    auto* start = static_cast<StartUI*>(UIManager::Current().Get("StartUI"));
    ASSERT_NE(start, nullptr);
    PointerDriver pointer;
    engine::Canvas::UpdateCanvases();  // the taps land where the player sees the button
    pointer.ClickOn(start->exploreBtn->GetNode());
    engine_->AdvanceSeconds(0.5);
    EXPECT_TRUE(UIManager::Current().IsOpen("ChapterSelectUI"));
}

// A device-id file that cannot be read is kept, and so is the device record kept under that id; the player
// is told both.
TEST_F(SaveTroubleNoticeTest, ADeviceIdThatCannotBeReadIsToldAndItsRecordNotWrittenOver) {
    ASSERT_NO_FATAL_FAILURE(StartOver([](const fs::path& data) {
        fs::create_directories(data);
        ASSERT_EQ(::mkfifo((data / "device-id").c_str(), 0600), 0);
    }));
    const fs::path id = engine_->TempDir() / "data" / "device-id";
    EXPECT_EQ(Told(), Filled("UI_SaveTrouble_DeviceIdHeld", id, Saves() / "quillfen.basegamedata"));
    EXPECT_TRUE(fs::is_fifo(id));
    EXPECT_FALSE(fs::exists(Saves() / "quillfen.basegamedata"));
    EXPECT_TRUE(SaveFileManager::Instance().IsHeld(Saves() / "quillfen.basegamedata"));
}

TEST_F(SaveTroubleNoticeTest, SettingsThatCannotBeReadAreTold) {
    ASSERT_NO_FATAL_FAILURE(StartOver([](const fs::path&) {}));
    EXPECT_EQ(Told(), "");  // nothing to tell
    const fs::path pipe = engine_->TempDir() / "held" / "settings.json";
    fs::create_directories(pipe.parent_path());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const engine::SettingsStore held(pipe);
    EXPECT_EQ(SaveTroubleNotice::Describe({}, &held), Filled("UI_SaveTrouble_SettingsHeld", pipe, pipe));
    const fs::path junk = engine_->TempDir() / "junk" / "settings.json";
    fs::create_directories(junk.parent_path());
    std::ofstream(junk) << "not json";
    const engine::SettingsStore setAside(junk);
    const SaveNotice save{SaveNotice::Kind::Held, Saves() / "quillfen.playerdata", Saves() / "quillfen.playerdata"};
    EXPECT_EQ(SaveTroubleNotice::Describe({save}, &setAside),
              Filled("UI_SaveTrouble_Held", save.file, save.file) + "\n\n" +
                  Filled("UI_SaveTrouble_SettingsSetAside", junk, fs::path(junk.string() + ".unreadable")));
}

// The saves folder a link whose target is missing (a mount that comes late): told as out of reach, and
// when the target comes while the game runs, with the player's save in it, that save is never written over.
TEST_F(SaveTroubleNoticeTest, ASavesFolderBehindADanglingLinkIsToldAndNeverWrittenOver) {
    fs::path target;
    std::string before;
    ASSERT_NO_FATAL_FAILURE(StartOver([&](const fs::path& data) {
        target = data.parent_path() / "mount" / "saves";
        fs::create_directories(target);
        fs::create_directories(data);
        std::ofstream(target / "quillfen.playerdata") << "the player's save";
        before = "the player's save";
        fs::rename(data.parent_path() / "mount", data.parent_path() / "mount-later");
        fs::create_symlink(target, data / "saves");
    }));
    const std::string shown = Told();
    EXPECT_NE(shown.find(Filled("UI_SaveTrouble_Unreachable", Saves() / "quillfen.playerdata")), std::string::npos)
        << shown;
    EXPECT_NE(shown.find(Filled("UI_SaveTrouble_Unreachable", Saves() / "quillfen.basegamedata")), std::string::npos)
        << shown;
    UIManager::Current().Close(CommonDialogUI::ClassName);
    engine_->AdvanceSeconds(2.0);  // the new player's record is retried, and refused

    // The target comes back while the game runs.
    fs::rename(target.parent_path().parent_path() / "mount-later", target.parent_path());
    engine_->AdvanceSeconds(2.0);
    std::ifstream kept(target / "quillfen.playerdata");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), before);
    EXPECT_FALSE(fs::exists(target / "quillfen.basegamedata"));
    EXPECT_TRUE(SaveFileManager::Instance().IsHeld(Saves() / "quillfen.playerdata"));
}

// On a first start the welcome question and the save notice can come due in one frame (a long first frame):
// neither writes over the other. The welcome, asked first, is shown; the notice waits and is shown once the
// player has answered it.
TEST_F(SaveTroubleNoticeTest, TheWelcomeAndTheNoticeDueInOneFrameAreBothSeen) {
    ASSERT_NO_FATAL_FAILURE(StartOver([](const fs::path& data) {
        fs::create_directories(data / "saves");
        std::ofstream(data / "saves" / "quillfen.playerdata") << "tampered";
    }));
    engine_->AdvanceFrames(1, 0.5);  // one long frame: every check of the start screen comes due in it
    engine_->AdvanceFrames(2);
    ASSERT_TRUE(UIManager::Current().IsOpen(CommonDialogUI::ClassName));
    EXPECT_EQ(Dialog()->titleTxt.Get()->GetText(), Localization::GetText("UI_First_Guide_Title"));
    EXPECT_EQ(Shown(), Localization::GetText("UI_First_Guide_Desc"));
    EXPECT_EQ(UIManager::Current().WaitingCount(CommonDialogUI::ClassName), 1u);

    PointerDriver pointer;
    engine::Canvas::UpdateCanvases();
    pointer.ClickOn(Dialog()->cancelBtn->GetNode());  // "not now"
    engine_->AdvanceSeconds(0.5);
    ASSERT_TRUE(UIManager::Current().IsOpen(CommonDialogUI::ClassName));
    EXPECT_EQ(Dialog()->titleTxt.Get()->GetText(), Localization::GetText("UI_SaveTrouble_Title"));
    const fs::path file = Saves() / "quillfen.playerdata";
    EXPECT_EQ(Shown(), Filled("UI_SaveTrouble_SetAside", file, fs::path(file.string() + ".corrupt")));
}

// Under a limit on a file's size (as `ulimit -f` sets) no save can be written: the player is told once, on
// the start screen, that the progress is not being saved and why.
TEST_F(SaveTroubleNoticeTest, ASaveTheDiskRefusesIsToldOnceWithWhy) {
    struct Limit {
        Limit() {
            ::getrlimit(RLIMIT_FSIZE, &before);
            previous = std::signal(SIGXFSZ, SIG_IGN);
            const rlimit tight{16, before.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &tight);
        }
        ~Limit() {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, previous);
        }
        rlimit before{};
        void (*previous)(int) = nullptr;
    };
    std::optional<Limit> limit;
    ASSERT_NO_FATAL_FAILURE(StartOver([&](const fs::path& data) {
        fs::create_directories(data);
        limit.emplace();
    }));
    const std::string told = Told();
    limit.reset();
    EXPECT_EQ(told, Filled("UI_SaveTrouble_NotSavedSizeLimit", Saves() / "quillfen.basegamedata")) << told;
    EXPECT_TRUE(SaveFileManager::Instance().TakeNotices().empty());  // once: later refusals add nothing
}

// Another game owns the data folder (its lock, which flock lets a second lock of one process meet as another
// game's): this one is told on the start screen, plays on, and writes nothing there, nor its settings.
TEST_F(SaveTroubleNoticeTest, AFolderAnotherGameOwnsIsToldAndNothingIsWritten) {
    engine_ = std::make_unique<HeadlessEngine>();
    const fs::path data = engine_->TempDir() / "data";
    const engine::DataFolderLock otherGame(data);
    ASSERT_TRUE(otherGame.Owns()) << otherGame.Why();
    const std::map<std::string, std::string> before = FilesUnder(data);
    ASSERT_NO_FATAL_FAILURE(app_.Register(engine_->Scenes()));
    ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
    engine_->AdvanceFrames(2);
    ASSERT_EQ(Active(), "Lobby");

    const std::string told = Told();
    EXPECT_EQ(told, Filled("UI_SaveTrouble_OtherGame", data)) << told;
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "is in use")) << logs_.Errors();
    EXPECT_TRUE(SaveFileManager::Instance().IsOtherGamesFolder());

    // A backup by hand (the cloud screen's) would replace the owner's backup with this game's older record.
    std::optional<bool> backedUp;
    CloudSaveService::Instance().Save(CloudSaveService::SaveGameName, "a record",
                                      [&backedUp](bool success, const std::optional<std::string>&) { backedUp = success; });
    engine_->Get().Settings().SetInt("other-game-check", 1);
    engine_->AdvanceSeconds(1.0);
    EXPECT_EQ(backedUp, std::optional<bool>(false));
    EXPECT_FALSE(engine_->Get().Settings().Save());
    EXPECT_FALSE(fs::exists(engine_->Get().Settings().Path()));
    EXPECT_EQ(FilesUnder(data), before) << "the game wrote into another game's data folder";
}

// No lock of either form can be had on the data folder (its lock file and the owner file that would stand in
// are folders): the game saves as usual, and the start screen tells the player that another copy cannot be
// ruled out.
TEST_F(SaveTroubleNoticeTest, AFolderNoLockCanBeHadOnIsTold) {
    ASSERT_NO_FATAL_FAILURE(StartOnData([](const fs::path& data) {
        fs::create_directories(data / engine::DataFolderLock::kFileName);
        fs::create_directories(data / engine::DataFolderLock::kOwnerFileName);
    }));
    const fs::path data = engine_->TempDir() / "data";

    const std::string told = Told();
    EXPECT_EQ(told, Filled("UI_SaveTrouble_NoLock", data)) << told;
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "cannot be ruled out")) << logs_.Errors();
    EXPECT_FALSE(SaveFileManager::Instance().IsOtherGamesFolder());
    EXPECT_TRUE(fs::is_regular_file(Saves() / "quillfen.playerdata")) << "saved as usual";
}

// An owner file another machine wrote (a home restored or synced from an older computer, or shared by two):
// this game cannot check it, leaves it, holds the stand-in meanwhile and saves as usual; the start screen
// names the file and offers the way out, which replaces the record with this game's.
TEST_F(SaveTroubleNoticeTest, AnOwnerFileFromAnotherMachineIsToldAndThePlayerCanUseTheFolder) {
    const std::string elsewhere = "4242\nstart 1\nboot 00000000-0000-0000-0000-000000000001\nhost another-machine\n";
    ASSERT_NO_FATAL_FAILURE(StartOnData([&elsewhere](const fs::path& data) {
        fs::create_directories(data);
        std::ofstream(data / engine::DataFolderLock::kOwnerFileName) << elsewhere;
    }));
    const fs::path data = engine_->TempDir() / "data";
    const fs::path owner = data / engine::DataFolderLock::kOwnerFileName;

    const std::string told = Told();
    EXPECT_EQ(told, Filled("UI_SaveTrouble_OwnerElsewhere", data, owner)) << told;
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "another machine (another-machine)")) << logs_.Errors();
    EXPECT_TRUE(fs::is_regular_file(Saves() / "quillfen.playerdata")) << "saved as usual";
    std::ifstream in(owner);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), elsewhere) << "left until the player says";
    EXPECT_TRUE(fs::is_regular_file(data / engine::DataFolderLock::kStandInFileName)) << "this game's guard meanwhile";
    ASSERT_EQ(Dialog()->okBtnTxt.Get()->GetText(), Localization::GetText("UI_SaveTrouble_UseThisFolder"));
    EXPECT_EQ(Dialog()->cancelBtnTxt.Get()->GetText(), Localization::GetText("UI_Close"));

    PointerDriver pointer;
    engine::Canvas::UpdateCanvases();
    pointer.ClickOn(Dialog()->onBtn->GetNode());
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(UIManager::Current().IsOpen(CommonDialogUI::ClassName)) << Shown();
    std::ifstream replaced(owner);
    EXPECT_TRUE(
        std::string(std::istreambuf_iterator<char>(replaced), {}).starts_with(std::to_string(::getpid()) + "\n"));
    EXPECT_FALSE(fs::exists(data / engine::DataFolderLock::kStandInFileName));
    EXPECT_FALSE(engine::DataFolderLock::IsUnguarded(data));
}

// A folder at the owner file's name beside a held flock: left as it is, and the game, which then holds no
// owner file, tells the player that another copy cannot be ruled out.
TEST_F(SaveTroubleNoticeTest, AFolderAtTheOwnerFilesNameIsTold) {
    ASSERT_NO_FATAL_FAILURE(StartOnData(
        [](const fs::path& data) { fs::create_directories(data / engine::DataFolderLock::kOwnerFileName); }));
    const fs::path data = engine_->TempDir() / "data";
    const std::string told = Told();
    EXPECT_EQ(told, Filled("UI_SaveTrouble_NoLock", data)) << told;
    EXPECT_TRUE(fs::is_directory(data / engine::DataFolderLock::kOwnerFileName));
    EXPECT_TRUE(fs::is_regular_file(Saves() / "quillfen.playerdata")) << "saved as usual";
}

// A link put in place of the player's save while the game runs: the next save is not written through it
// (the player's own file stays as it was), and the start screen, opened again, tells that the save is kept.
TEST_F(SaveTroubleNoticeTest, ALinkPutInPlaceOfTheSaveWhileTheGameRunsIsToldNotWrittenThrough) {
    ASSERT_NO_FATAL_FAILURE(StartOver([](const fs::path& data) { fs::create_directories(data); }));
    EXPECT_EQ(Told(), "");
    const fs::path save = Saves() / "quillfen.playerdata";
    ASSERT_TRUE(fs::is_regular_file(save));
    const fs::path notes = engine_->TempDir() / "notes.txt";
    std::ofstream(notes) << "the player's own notes";
    fs::remove(save);
    fs::create_symlink(notes, save);
    LobbySystems::GetSystem<PlayerDataSystem>()->AddGems(5);
    engine_->AdvanceSeconds(3.0);
    std::ifstream kept(notes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the player's own notes");
    EXPECT_TRUE(fs::is_symlink(save));
    UIManager::Current().Close("StartUI");
    UIManager::Current().Open("StartUI");
    EXPECT_EQ(Told(), Filled("UI_SaveTrouble_Unreachable", save));
}

TEST(SaveNoticeKinds, TheDisksErrorsNameTheirReasons) {
    EXPECT_EQ(SaveFileManager::NotSavedKind(ENOSPC), SaveNotice::Kind::NotSavedDiskFull);
    EXPECT_EQ(SaveFileManager::NotSavedKind(EDQUOT), SaveNotice::Kind::NotSavedDiskFull);
    EXPECT_EQ(SaveFileManager::NotSavedKind(EROFS), SaveNotice::Kind::NotSavedReadOnly);
    EXPECT_EQ(SaveFileManager::NotSavedKind(EACCES), SaveNotice::Kind::NotSavedReadOnly);
    EXPECT_EQ(SaveFileManager::NotSavedKind(EFBIG), SaveNotice::Kind::NotSavedSizeLimit);
    EXPECT_EQ(SaveFileManager::NotSavedKind(EIO), SaveNotice::Kind::NotSaved);
    EXPECT_EQ(SaveFileManager::NotSavedKind(0), SaveNotice::Kind::NotSaved);
}

// Every text of the notice is there in each of the game's four languages, with its places for the paths.
TEST_F(SaveTroubleNoticeTest, TheTextsAreInEveryLanguage) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    for (const char* language : {"ChineseSimplified", "English", "Russian", "Vietnamese"}) {
        const Localization texts(language);
        for (const char* key :
             {"UI_SaveTrouble_Title", "UI_SaveTrouble_SetAside", "UI_SaveTrouble_Held", "UI_SaveTrouble_DeviceIdHeld",
              "UI_SaveTrouble_Unreachable", "UI_SaveTrouble_SettingsHeld", "UI_SaveTrouble_SettingsSetAside",
              "UI_SaveTrouble_NotSaved", "UI_SaveTrouble_NotSavedDiskFull", "UI_SaveTrouble_NotSavedReadOnly",
              "UI_SaveTrouble_NotSavedSizeLimit", "UI_SaveTrouble_OtherGame", "UI_SaveTrouble_NoLock",
              "UI_SaveTrouble_OwnerElsewhere", "UI_SaveTrouble_OwnerElsewhereKept", "UI_SaveTrouble_UseThisFolder"}) {
            const std::string text = texts.Text(key);
            EXPECT_FALSE(text.empty()) << language << " " << key;
            EXPECT_EQ(text.find(Localization::kMissingTextPrefix), std::string::npos) << language << " " << key;
            if (std::string_view(key) != "UI_SaveTrouble_Title" &&
                std::string_view(key) != "UI_SaveTrouble_UseThisFolder") {
                EXPECT_NE(text.find("{0}"), std::string::npos) << language << " " << key;
            }
            if (std::string_view(key).ends_with("SetAside") || std::string_view(key).ends_with("DeviceIdHeld") ||
                std::string_view(key).starts_with("UI_SaveTrouble_OwnerElsewhere")) {
                EXPECT_NE(text.find("{1}"), std::string::npos) << language << " " << key;
            }
        }
    }
}

}  // namespace
}  // namespace quillfen::test
