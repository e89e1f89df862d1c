// The cloud save screen over the local cloud stand-in and a whole lobby: a
// backup and a restore through the confirm panel and its countdown, the undo,
// cloud records that are missing, damaged or hold no valid save (the profile
// stays as it was), sign-in by platform, a busy service, the time-out, and
// the automatic-backup switch.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"

#include "engine/core/MissingHook.h"
#include "engine/device/Device.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/cloud/LocalCloudPlatform.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/WaittingUI.h"
#include "ui/home/CloudSaveUI.h"

namespace quillfen::test {
namespace {

class CloudSaveUITest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        overrides_ = engine::Device::Overrides();
        now_ = DateTime::FromCalendar(2026, 12, 30, 12);
        platform_ = std::make_shared<LocalCloudPlatform>(folder_.Path("cloud"));
        service_ =
            std::make_unique<CloudSaveService>(platform_, &Settings(), CloudSaveService::Notices{}, "1.4.0", "Phone A");
        service_->Start();
        platform_->Pump();  // signed in
        CloudSaveUI::UseService(service_.get());
        lobby_->Data().SetCloudBackup(service_.get());
    }
    void TearDown() override {
        ui_->CloseAll();
        CloudSaveUI::UseService(nullptr);
        service_.reset();
        engine::Device::SetOverrides(overrides_);
        HomeFixture::TearDown();
    }

    CloudSaveUI* Open() {
        auto* screen = UIManager::Open<CloudSaveUI>();
        EXPECT_NE(screen, nullptr);
        engine_->AdvanceSeconds(0.25);
        return screen;
    }
    // The cloud's answers arrive (open, then read or write).
    void Answer() {
        for (int i = 0; i < 3; ++i) platform_->Pump();
    }
    // Waits out the confirm countdown and presses yes.
    void ConfirmYes(CloudSaveUI& screen) {
        engine_->AdvanceSeconds(3.1);
        ASSERT_TRUE(screen.yesBtn->IsInteractable());
        pointer_->ClickOn(screen.yesBtn->GetNode());
    }
    // The open common dialog's message, then closes it; empty when none is open.
    std::string TakeDialog() {
        auto* dialog = UIManager::Get<CommonDialogUI>();
        if (!dialog) return {};
        std::string text = dialog->contentTxt->GetText();
        dialog->Close();
        engine_->AdvanceSeconds(0.5);
        return text;
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (TipMessageUI* tip : ui_->UiRoot()->GetComponentsInChildren<TipMessageUI>())
            out.push_back(tip->msgTxt->GetText());
        return out;
    }
    // The player's backup from the open screen, confirmed, answered: the dialog that tells its outcome.
    std::string BackUp(CloudSaveUI& screen) {
        pointer_->ClickOn(screen.saveBtn->GetNode());
        ConfirmYes(screen);
        Answer();
        return TakeDialog();
    }
    std::filesystem::path CloudFile() const { return folder_.Path("cloud") / "player.data"; }
    void WriteCloud(const std::string& bytes) {
        std::filesystem::create_directories(folder_.Path("cloud"));
        std::ofstream(folder_.Path("cloud") / "player.data", std::ios::binary) << bytes;
    }
    static bool Shown(const engine::NodeHandle& node) { return node->ActiveSelf(); }

    engine::DeviceOverrides overrides_;
    std::shared_ptr<LocalCloudPlatform> platform_;
    std::unique_ptr<CloudSaveService> service_;
};

TEST_F(CloudSaveUITest, ABackupAndARestoreGoThroughTheConfirmPanelAndCanBeUndone) {
    lobby_->Currency().AddGems(40);
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->commonNode));
    EXPECT_FALSE(Shown(screen->warringNode));
    EXPECT_FALSE(screen->revertBtn->GetNode().ActiveSelf());

    // Backup: local to cloud, an empty time line, yes locked for 3 s.
    pointer_->ClickOn(screen->saveBtn->GetNode());
    EXPECT_EQ(screen->ConfirmKind(), CloudConfirmKind::save);
    EXPECT_FALSE(Shown(screen->commonNode));
    EXPECT_TRUE(Shown(screen->warringNode));
    EXPECT_EQ(screen->warringText1->GetText(), "T(UI_Cloud_SaveConfirm)");
    EXPECT_EQ(screen->warringText2->GetText(), "T(UI_Cloud_SaveWarningDesc)");
    EXPECT_EQ(screen->cloudDataSaveTime->GetText(), "");
    EXPECT_EQ(screen->from_icon->Sprite(), screen->local_image);
    EXPECT_EQ(screen->to_icon->Sprite(), screen->cloud_img);
    EXPECT_FALSE(screen->cloud_img.Empty());
    for (const char* shown : {"3", "2", "1"}) {
        EXPECT_EQ(screen->timeLeft->GetText(), shown);
        EXPECT_FALSE(screen->yesBtn->IsInteractable());
        engine_->AdvanceSeconds(1.0);
    }
    EXPECT_EQ(screen->timeLeft->GetText(), "");
    ASSERT_TRUE(screen->yesBtn->IsInteractable());
    pointer_->ClickOn(screen->yesBtn->GetNode());
    EXPECT_TRUE(Shown(screen->commonNode));
    EXPECT_TRUE(UIManager::IsOpen<WaittingUI>());
    Answer();
    EXPECT_FALSE(UIManager::IsOpen<WaittingUI>());
    EXPECT_EQ(TakeDialog(), "T(UI_CloudSaveSucc)");
    const int backedUp = lobby_->Gems();

    // Restore: the cloud record's time and device, cloud to local; the profile goes back to the backup.
    lobby_->Currency().AddGems(500);
    pointer_->ClickOn(screen->readBtn->GetNode());
    EXPECT_TRUE(UIManager::IsOpen<WaittingUI>());
    EXPECT_EQ(screen->ConfirmKind(), CloudConfirmKind::none);
    Answer();
    EXPECT_FALSE(UIManager::IsOpen<WaittingUI>());
    ASSERT_EQ(screen->ConfirmKind(), CloudConfirmKind::read);
    EXPECT_EQ(screen->warringText1->GetText(), "T(UI_Cloud_ReadConfirm)");
    EXPECT_EQ(screen->warringText2->GetText(), "T(UI_Cloud_ReadWarningDesc)");
    const std::string line = screen->cloudDataSaveTime->GetText();
    EXPECT_TRUE(line.starts_with("2026-12-30 ")) << line;  // noon in universal time: the 30th in any zone here
    // The device under its own label, so that a short device name does not read as part of the time.
    EXPECT_TRUE(line.ends_with(" T(UI_Cloud_Device) Phone A")) << line;
    EXPECT_EQ(screen->from_icon->Sprite(), screen->cloud_img);
    EXPECT_EQ(screen->to_icon->Sprite(), screen->local_image);
    EXPECT_EQ(lobby_->Gems(), backedUp + 500);  // nothing changes before the yes
    ConfirmYes(*screen);
    EXPECT_EQ(TakeDialog(), "T(UI_CloudReadSucc)");
    EXPECT_EQ(lobby_->Gems(), backedUp);
    engine_->AdvanceFrames(1);
    EXPECT_TRUE(screen->revertBtn->GetNode().ActiveSelf());

    // Undo: the gems from before the restore come back and the button goes.
    pointer_->ClickOn(screen->revertBtn->GetNode());
    auto* dialog = UIManager::Get<CommonDialogUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleTxt->GetText(), "T(UI_Revoke)");
    EXPECT_EQ(dialog->contentTxt->GetText(), "T(UI_Cloud_Revoke_Desc)");
    pointer_->ClickOn(dialog->onBtn->GetNode());
    EXPECT_EQ(lobby_->Gems(), backedUp + 500);
    EXPECT_EQ(Tips(), std::vector<std::string>{"T(UI_RevokeSucc)"});
    engine_->AdvanceFrames(1);
    EXPECT_FALSE(screen->revertBtn->GetNode().ActiveSelf());
}

// The player's backup, whose question says the cloud copy is replaced, goes over a regular file at the
// backup's name that the game cannot tell for its own (another file put there); a link there it leaves alone.
TEST_F(CloudSaveUITest, TheConfirmedBackupReplacesAnotherFileAtItsNameButNeverALink) {
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto backUp = [&] { return BackUp(*screen); };
    const auto file = CloudFile();
    auto bytesOf = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(backUp(), "T(UI_CloudSaveSucc)");

    // Another file moved over the backup (made beside it first, so it has an inode of its own).
    std::ofstream(folder_.Path("cloud") / "another", std::ios::binary) << "another file";
    std::filesystem::rename(folder_.Path("cloud") / "another", file);
    EXPECT_EQ(backUp(), "T(UI_CloudSaveSucc)");
    const auto record = CloudSaveService::ParseCloudData(bytesOf(file));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->data, lobby_->Data().GetSaveText());

    const auto notes = folder_.Path("notes.txt");
    std::ofstream(notes) << "the player's notes";
    std::filesystem::remove(file);
    std::filesystem::create_symlink(notes, file);
    EXPECT_EQ(backUp(), "T(UI_CloudSaveBlocked_Link)");
    EXPECT_EQ(bytesOf(notes), "the player's notes");
}

// A backup that cannot succeed later, for what stands at the cloud file's place, says what it is and that a
// retry will not help until it is gone (never "try again later"); once it is gone the backup goes through.
TEST_F(CloudSaveUITest, ABackupBlockedByWhatStandsAtTheCloudFileSaysSoAndNotTryLater) {
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto backUp = [&] { return BackUp(*screen); };
    const auto file = CloudFile();
    const auto notes = folder_.Path("notes.txt");
    std::ofstream(notes) << "the player's notes";
    struct Case {
        const char* name;
        std::function<void()> lay;
        const char* shown;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); }, "T(UI_CloudSaveBlocked_Folder)"},
        {"a symbolic link", [&] { std::filesystem::create_symlink(notes, file); }, "T(UI_CloudSaveBlocked_Link)"},
        {"a hard link", [&] { std::filesystem::create_hard_link(notes, file); }, "T(UI_CloudSaveBlocked_Link)"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "T(UI_CloudSaveBlocked_NotAFile)"},
    };
    std::filesystem::create_directories(folder_.Path("cloud"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.lay();
        EXPECT_EQ(backUp(), c.shown);
        EXPECT_EQ(service_->WriteObstacle()->path, file.string());
        // Trying again meets the same.
        EXPECT_EQ(backUp(), c.shown);
        std::filesystem::remove_all(file);
        EXPECT_EQ(backUp(), "T(UI_CloudSaveSucc)");
        EXPECT_FALSE(service_->WriteObstacle());
        std::filesystem::remove(file);
    }
    EXPECT_EQ(service_->WriteObstacle(), std::nullopt);
}

TEST_F(CloudSaveUITest, WithNoLobbyRunningBackupAndRestoreAreReportedAndOpeningIsNot) {
    // A backup in the cloud, made while the lobby ran.
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    pointer_->ClickOn(screen->saveBtn->GetNode());
    ConfirmYes(*screen);
    Answer();
    ASSERT_EQ(TakeDialog(), "T(UI_CloudSaveSucc)");
    ui_->CloseAll();
    engine_->AdvanceSeconds(0.5);

    // No lobby: the screen opens quietly, and the backup and the restore have no profile to act on.
    lobby_.reset();
    screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
    const std::vector<std::string> data{"LobbySystems.PlayerDataSystem"};
    pointer_->ClickOn(screen->saveBtn->GetNode());
    ConfirmYes(*screen);
    EXPECT_EQ(engine::MissingHook::Reported(), data) << "backup";
    EXPECT_EQ(TakeDialog(), "T(UI_CloudSaveFailed)");
    engine::MissingHook::Clear();
    pointer_->ClickOn(screen->readBtn->GetNode());
    Answer();
    ASSERT_EQ(screen->ConfirmKind(), CloudConfirmKind::read);
    ConfirmYes(*screen);
    EXPECT_EQ(engine::MissingHook::Reported(), data) << "restore";
    EXPECT_EQ(TakeDialog(), "T(UI_CloudReadDataException)");
    engine::MissingHook::Clear();
}

TEST_F(CloudSaveUITest, ACloudRecordThatIsMissingDamagedOrNoSaveLeavesTheProfileAlone) {
    struct Case {
        const char* name;
        std::string bytes;
        bool confirm;  // the record parses, so the panel opens and the yes tries the restore
        const char* message;
    };
    const Case cases[] = {
        {"never written", "", false, "T(UI_CloudReadDataNone)"},
        {"not JSON", "{\"saveTime\": 1, \"data\":", false, "T(UI_CloudReadDataException)"},
        {"data of the wrong type", "{\"saveTime\": 1, \"data\": 5}", false, "T(UI_CloudReadDataException)"},
        {"not a save", "{\"saveTime\": 1, \"deviceName\": \"Phone B\", \"data\": \"garbage\"}", true,
         "T(UI_CloudReadDataException)"},
    };
    lobby_->Currency().AddGems(70);
    const int gems = lobby_->Gems();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes.empty()) {
            std::filesystem::remove(folder_.Path("cloud") / "player.data");
        } else {
            WriteCloud(c.bytes);
        }
        CloudSaveUI* screen = Open();
        ASSERT_NE(screen, nullptr);
        pointer_->ClickOn(screen->readBtn->GetNode());
        Answer();
        EXPECT_FALSE(UIManager::IsOpen<WaittingUI>());
        EXPECT_EQ(screen->ConfirmKind(), c.confirm ? CloudConfirmKind::read : CloudConfirmKind::none);
        if (c.confirm) ConfirmYes(*screen);
        EXPECT_EQ(TakeDialog(), c.message);
        EXPECT_EQ(lobby_->Gems(), gems);
        EXPECT_FALSE(lobby_->Data().HasDataBeforeRestore());
        EXPECT_TRUE(Shown(screen->commonNode));
        screen->Close();
        engine_->AdvanceSeconds(0.5);
    }
}

TEST_F(CloudSaveUITest, WithoutSignInNothingIsSentAndThePlayerIsAskedByPlatform) {
    struct Case {
        engine::PlatformKind platform;
        const char* message;
        bool okSignsIn;
    };
    const Case cases[] = {{engine::PlatformKind::AndroidPlayer, "T(UI_Cloud_Check_Aos)", true},
                          {engine::PlatformKind::LinuxPlayer, "T(UI_Cloud_Check_Aos)", true},
                          {engine::PlatformKind::IosPlayer, "T(UI_Cloud_Check_Ios)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engine::DeviceOverrides overrides = overrides_;
        overrides.platform = c.platform;
        engine::Device::SetOverrides(overrides);
        // A fresh platform whose sign-in has not answered yet.
        platform_ = std::make_shared<LocalCloudPlatform>(folder_.Path("cloud"));
        service_ =
            std::make_unique<CloudSaveService>(platform_, &Settings(), CloudSaveService::Notices{}, "1.4.0", "Phone A");
        CloudSaveUI::UseService(service_.get());
        CloudSaveUI* screen = Open();
        ASSERT_NE(screen, nullptr);
        pointer_->ClickOn(screen->saveBtn->GetNode());
        EXPECT_EQ(screen->ConfirmKind(), CloudConfirmKind::none);
        pointer_->ClickOn(screen->readBtn->GetNode());
        EXPECT_FALSE(UIManager::IsOpen<WaittingUI>());
        EXPECT_EQ(service_->GetOperation(), CloudOperation::none);
        auto* dialog = UIManager::Get<CommonDialogUI>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleTxt->GetText(), "T(UI_Cloud_Title)");
        EXPECT_EQ(dialog->contentTxt->GetText(), c.message);
        pointer_->ClickOn(dialog->onBtn->GetNode());
        platform_->Pump();
        EXPECT_EQ(service_->IsCloudAvailable(), c.okSignsIn);
        ui_->CloseAll();
        engine_->AdvanceSeconds(0.5);
    }
}

TEST_F(CloudSaveUITest, ABusyServiceOrALateAnswerEndsInItsOwnDialog) {
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // An automatic backup is on its way: the read is refused at once.
    service_->Save(CloudSaveService::SaveGameName, "text");
    pointer_->ClickOn(screen->readBtn->GetNode());
    EXPECT_FALSE(UIManager::IsOpen<WaittingUI>());
    EXPECT_EQ(TakeDialog(), "T(UI_CloudReadFailed)");
    Answer();

    // A backup the cloud answers after the 30 s: the time-out is told, the answer is not.
    pointer_->ClickOn(screen->saveBtn->GetNode());
    ConfirmYes(*screen);
    ASSERT_TRUE(UIManager::IsOpen<WaittingUI>());
    engine_->AdvanceSeconds(29.5);
    EXPECT_EQ(UIManager::Get<CommonDialogUI>(), nullptr);
    engine_->AdvanceSeconds(1.0);
    EXPECT_FALSE(UIManager::IsOpen<WaittingUI>());
    EXPECT_EQ(TakeDialog(), "T(UI_Operate_Timeout)");
    EXPECT_EQ(service_->GetOperation(), CloudOperation::none);
    Answer();
    EXPECT_EQ(UIManager::Get<CommonDialogUI>(), nullptr);
}

// The countdown is drawn on the yes button it unlocks, beside its label, in both directions: beside the button a
// bare "2" told the player nothing.
TEST_F(CloudSaveUITest, TheCountdownStandsOnTheYesButtonItUnlocks) {
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto drawnBox = [](const engine::Node& node) -> std::optional<engine::Rect> {
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            if (item.node.Get() != &node || item.color.a <= 0.0f) continue;
            if (item.kind != engine::DrawKind::Text) {
                return engine::Rect{item.corners[0].x, item.corners[0].y, item.corners[2].x - item.corners[0].x,
                                    item.corners[2].y - item.corners[0].y};
            }
            if (item.lines.empty()) return std::nullopt;
            const engine::TextLine& line = item.lines.front();
            const engine::Vector2 a = item.LocalToScreen({line.x, line.top - item.lineHeight});
            const engine::Vector2 b = item.LocalToScreen({line.x + line.width, line.top});
            return engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        }
        return std::nullopt;
    };
    for (engine::Button* direction : {screen->saveBtn.Get(), screen->readBtn.Get()}) {
        if (direction == screen->readBtn.Get()) {
            // A restore asks once the cloud holds a backup.
            pointer_->ClickOn(screen->saveBtn->GetNode());
            ConfirmYes(*screen);
            Answer();
            TakeDialog();
        }
        pointer_->ClickOn(direction->GetNode());
        Answer();
        engine_->AdvanceSeconds(1.1);
        engine::Canvas::UpdateCanvases();
        ASSERT_EQ(screen->timeLeft->GetText(), "2");
        const std::optional<engine::Rect> number = drawnBox(screen->timeLeft->GetNode());
        const std::optional<engine::Rect> yes = drawnBox(screen->yesBtn->GetNode());
        const std::optional<engine::Rect> label = drawnBox(*screen->yesBtn->GetNode().Find("Label"));
        ASSERT_TRUE(number && yes && label);
        EXPECT_GE(number->x, yes->x);
        EXPECT_LE(number->x + number->width, yes->x + yes->width) << "the number lies inside the yes button";
        EXPECT_GE(number->y, yes->y);
        EXPECT_LE(number->y + number->height, yes->y + yes->height);
        EXPECT_GE(number->x, label->x + label->width) << "right of the button's label";
        pointer_->ClickOn(screen->cancelBtn->GetNode());
    }
}

TEST_F(CloudSaveUITest, LeavingTheConfirmPanelStopsTheCountdownAndTheNextStartsAgainAtThree) {
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    pointer_->ClickOn(screen->saveBtn->GetNode());
    engine_->AdvanceSeconds(2.0);
    EXPECT_EQ(screen->timeLeft->GetText(), "1");
    pointer_->ClickOn(screen->cancelBtn->GetNode());
    EXPECT_EQ(screen->ConfirmKind(), CloudConfirmKind::none);
    EXPECT_TRUE(Shown(screen->commonNode));
    EXPECT_FALSE(Shown(screen->warringNode));
    engine_->AdvanceSeconds(2.0);
    pointer_->ClickOn(screen->saveBtn->GetNode());
    EXPECT_EQ(screen->timeLeft->GetText(), "3");
    EXPECT_FALSE(screen->yesBtn->IsInteractable());
    engine_->AdvanceSeconds(2.0);
    EXPECT_FALSE(screen->yesBtn->IsInteractable());
    EXPECT_EQ(service_->GetOperation(), CloudOperation::none);
}

TEST_F(CloudSaveUITest, TheAutomaticBackupSwitchesOffAtOnceAndOnOnlyAfterTheWarning) {
    Settings().SetString(CloudSaveService::AutoBackupKey, "1.3.9");  // from before an update: off
    CloudSaveUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->autoBackupCheckMark));

    pointer_->ClickOn(screen->autoBackupBtn->GetNode());
    auto* dialog = UIManager::Get<CommonDialogUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleTxt->GetText(), "T(UI_Warning)");
    EXPECT_EQ(dialog->contentTxt->GetText(), "<color=#EC2738>T(UI_Cloud_SaveWarningDesc)</color>");
    pointer_->ClickOn(dialog->cancelBtn->GetNode());
    EXPECT_FALSE(service_->IsAutoBackupOn());
    EXPECT_FALSE(Shown(screen->autoBackupCheckMark));
    engine_->AdvanceSeconds(0.5);

    pointer_->ClickOn(screen->autoBackupBtn->GetNode());
    pointer_->ClickOn(UIManager::Get<CommonDialogUI>()->onBtn->GetNode());
    EXPECT_TRUE(service_->IsAutoBackupOn());
    EXPECT_EQ(Settings().GetString(CloudSaveService::AutoBackupKey), "1.4.0");
    EXPECT_TRUE(Shown(screen->autoBackupCheckMark));
    engine_->AdvanceSeconds(0.5);

    pointer_->ClickOn(screen->autoBackupBtn->GetNode());
    EXPECT_EQ(UIManager::Get<CommonDialogUI>(), nullptr);
    EXPECT_FALSE(service_->IsAutoBackupOn());
    EXPECT_FALSE(Shown(screen->autoBackupCheckMark));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T(UI_AutoBackupOpenDesc)", "T(UI_AutoBackupCloseDesc)"}));
}

}  // namespace
}  // namespace quillfen::test
