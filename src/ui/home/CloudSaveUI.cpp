/*
 * Moves the screen between two panels: commonNode offers the choices, warringNode asks for
 * confirmation, and confirmKind_ says what the yes button will do. A backup asks first and then
 * sends the profile to the cloud. A restore fetches and parses the record first, keeps it in
 * cloudRecord_, and hands it to the player data only on yes. OnClickCancel leads back to the
 * choices after opening, cancelling and confirming alike. Cloud answers and common dialog buttons
 * can come after the screen has gone, so their callbacks hold either nothing of it or a
 * ComponentRef that is tested before use.
 */
#include "ui/home/CloudSaveUI.h"

#include <cstdio>

#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {
namespace {

constexpr std::string_view kChannel = "CloudSaveUI";

// A one-button notice titled "UI_Cloud_Title"; its OK only closes it.
void NoticeText(const std::string& content) {
    // When the dialog cannot be opened the notice is dropped, and the caller goes on as usual.
    if (CommonDialogUI* dialog = UIManager::Open<CommonDialogUI>())
        dialog->Setup1ButtonDialog(Localization::GetText("UI_Cloud_Title"), content, CommonDialogUI::ButtonCallback{});
}

void Notice(std::string_view contentKey) {
    NoticeText(Localization::GetText(contentKey));
}

// The text key that says what stands at the cloud file's place and that a retry cannot get past it.
std::string_view ObstacleKey(SavedGameObstacle::Kind kind) {
    switch (kind) {
        case SavedGameObstacle::Kind::Link:
            return CloudSaveUI::kSaveBlockedByLinkKey;
        case SavedGameObstacle::Kind::Folder:
            return CloudSaveUI::kSaveBlockedByFolderKey;
        case SavedGameObstacle::Kind::NotAFile:
            return CloudSaveUI::kSaveBlockedByNotAFileKey;
    }
    // Reached only by a value outside the cases above; the most general wording then stands in, so
    // the function returns a key for any input.
    return CloudSaveUI::kSaveBlockedByNotAFileKey;
}

// The waiting overlay ran out: the request is given up, so a late answer reaches nobody.
void OnCloudTimeout() {
    Notice("UI_Operate_Timeout");
    CloudSaveUI::Service().CancelOperation();
}

// Holds nothing of the screen: the outcome is told even when the screen has closed meanwhile.
// A failure for what stands at the cloud file's place names it: asked to try again later, the player would
// retry in vain.
void OnCloudSaved(bool success, const std::optional<std::string>& /*data*/) {
    // The overlay comes down before any notice opens, on success and on failure, so both outcomes
    // leave the screen usable.
    UIManager::HideWaiting();
    const std::optional<SavedGameObstacle>& obstacle = CloudSaveUI::Service().WriteObstacle();
    // The obstacle counts only for a failed save; after a success it is ignored, whatever the
    // service still reports.
    if (!success && obstacle) {
        NoticeText(LocalizedText::Format(ObstacleKey(obstacle->kind), {obstacle->path}));
        return;
    }
    Notice(success ? "UI_CloudSaveSucc" : "UI_CloudSaveFailed");
}

// The save time in this device's zone, as year-month-day hours:minutes:seconds.
std::string LocalTimeText(const CloudData& record) {
    // The fields are zero-padded to a fixed width: 5 March 2024, 8:00:34 becomes "2024-03-05
    // 08:00:34". That is 19 characters and the terminator, well within the 32 bytes, and snprintf
    // cuts a longer result instead of writing past the end.
    const DateTime local = record.lastSaveTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(),
                  local.Hour(), local.Minute(), local.Second());
    return text;
}

void SetActive(const engine::NodeHandle& handle, bool active) {
    if (engine::Node* node = handle.Get()) node->SetActive(active);
}

}  // namespace

// Looked up anew at each call rather than kept, so a service set through UseService takes effect
// at once, also in callbacks that run later.
CloudSaveService& CloudSaveUI::Service() {
    return service_ ? *service_ : CloudSaveService::Instance();
}

void CloudSaveUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("warringText1", warringText1);
    r.Bind("warringText2", warringText2);
    r.Bind("arrow_cloud_to_local", arrow_cloud_to_local);
    r.Bind("commonNode", commonNode);
    r.Bind("warringNode", warringNode);
    r.Bind("timeLeft", timeLeft);
    r.Bind("cloudDataSaveTime", cloudDataSaveTime);
    r.Bind("revertBtn", revertBtn);
    r.Bind("saveBtn", saveBtn);
    r.Bind("readBtn", readBtn);
    r.Bind("closeBtn", closeBtn);
    r.Bind("cancelBtn", cancelBtn);
    r.Bind("yesBtn", yesBtn);
    r.Bind("from_icon", from_icon);
    r.Bind("to_icon", to_icon);
    r.Bind("autoBackupCheckMark", autoBackupCheckMark);
    r.Bind("autoBackupBtn", autoBackupBtn);
}

// Binds the buttons first, then brings the screen to its starting state: choices shown, no
// confirmation pending, no record from an earlier visit, and the check mark set from the service's
// current setting.
void CloudSaveUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    buttons_.Click(saveBtn.Get(), [this] { OnClickSave(); });
    buttons_.Click(readBtn.Get(), [this] { OnClickRead(); });
    buttons_.Click(yesBtn.Get(), [this] { OnClickYes(); });
    buttons_.Click(cancelBtn.Get(), [this] { OnClickCancel(); });
    buttons_.Click(autoBackupBtn.Get(), [this] { ChangeAutoBackup(); });
    buttons_.Click(revertBtn.Get(), [this] { RerverLocalData(); });
    // The device name comes with the cloud record: it is shown as it is, never read as markup.
    if (engine::Text* t = cloudDataSaveTime.Get()) t->SetRichText(false);
    // Used here as a reset: it shows the choice panel and stops a countdown that may still be
    // running on this screen.
    OnClickCancel();
    cloudRecord_.reset();
    SetActive(autoBackupCheckMark, Service().IsAutoBackupOn());
    // Sets the revert button's visibility now, so that it does not show the layout's default until
    // the next update.
    Update(0.0f);
}

// The revert button's visibility is polled rather than pushed: a restore makes it appear and a
// revert makes it go without either of them having to tell the screen.
void CloudSaveUI::Update(float /*deltaSeconds*/) {
    const PlayerDataSystem* data = LobbySystems::Get<PlayerDataSystem>();
    if (engine::Button* b = revertBtn.Get()) b->GetNode().SetActive(data && data->HasDataBeforeRestore());
}

// Stopping the routines ends a running countdown; left alone, it would go on and unlock the yes
// button during a later confirmation, before that one's own seconds had passed. The record in
// cloudRecord_ is kept, as only a new read or a new opening clears it.
void CloudSaveUI::OnClickCancel() {
    confirmKind_ = CloudConfirmKind::none;
    SetActive(commonNode, true);
    SetActive(warringNode, false);
    engine::Engine::Current().Routines().StopAll(*this);
}

// Returns true only when the cloud can be used right now. Otherwise it explains why in a dialog
// and returns false, even when that dialog offers to sign in: the save or read that was asked for
// is not resumed, and the player presses the button again after signing in.
bool CloudSaveUI::CheckCloudAvailable() {
    CloudSaveService& cloud = Service();
    if (cloud.IsCloudAvailable()) return true;
    CommonDialogUI* dialog = UIManager::Open<CommonDialogUI>();
    if (!dialog) return false;
    const std::string title = Localization::GetText("UI_Cloud_Title");
    if (engine::Device::Platform() == engine::PlatformKind::IosPlayer) {
        dialog->Setup1ButtonDialog(title, Localization::GetText("UI_Cloud_Check_Ios"),
                                   CommonDialogUI::ButtonCallback{});
    } else {
        // The phones' game services and this build's local stand-in both sign in from the game.
        dialog->Setup1ButtonDialog(title, Localization::GetText("UI_Cloud_Check_Aos"), [] {
            CloudSaveUI::Service().SignIn();
            return true;
        });
    }
    return false;
}

// Shared by both directions. The icons show where the data goes: for a read from the cloud picture
// to the device picture, for a save the other way round. confirmKind_ is set before the countdown
// starts, so the yes button already has its meaning when it unlocks.
void CloudSaveUI::ShowConfirm(CloudConfirmKind kind) {
    const bool read = kind == CloudConfirmKind::read;
    if (engine::Image* from = from_icon.Get()) from->SetSprite(read ? cloud_img : local_image);
    if (engine::Image* to = to_icon.Get()) to->SetSprite(read ? local_image : cloud_img);
    SetActive(commonNode, false);
    SetActive(warringNode, true);
    confirmKind_ = kind;
    if (engine::Text* t = warringText1.Get())
        t->SetText(Localization::GetText(read ? "UI_Cloud_ReadConfirm" : "UI_Cloud_SaveConfirm"));
    if (engine::Text* t = warringText2.Get())
        t->SetText(Localization::GetText(read ? "UI_Cloud_ReadWarningDesc" : "UI_Cloud_SaveWarningDesc"));
    // The countdown belongs to this screen, which is what lets OnClickCancel stop it with StopAll.
    engine::StartRoutine(*this, ConfirmCountdown(kConfirmSeconds));
}

void CloudSaveUI::OnClickSave() {
    if (!CheckCloudAvailable()) return;
    // Clears the time and device line that an earlier read may have left, since a backup's
    // confirmation describes no cloud record.
    if (engine::Text* t = cloudDataSaveTime.Get()) t->SetText("");
    ShowConfirm(CloudConfirmKind::save);
}

void CloudSaveUI::OnClickRead() {
    if (!CheckCloudAvailable()) return;
    // Forgets the previous record before asking, so a read that fails or times out cannot leave an
    // old one behind to be taken for the new answer.
    cloudRecord_.reset();
    // The overlay goes up before the request: if the answer came during the Load call itself, an
    // overlay shown afterwards would have nobody to hide it until its time-out.
    UIManager::ShowWaiting(kWaitSeconds, [] { OnCloudTimeout(); });
    engine::ComponentRef<CloudSaveUI> self(this);
    Service().Load(CloudSaveService::SaveGameName, [self](bool success, const std::optional<std::string>& data) {
        if (CloudSaveUI* screen = self.Get()) {
            screen->OnCloudRead(success, data);
        } else {
            // The screen closed while the cloud answered: nothing is left to confirm.
            UIManager::HideWaiting();
        }
    });
}

// Sorts the answer into four outcomes: the request failed, there is no saved data, the data is not
// a cloud record, or a record was parsed. Only the last one goes on to the confirmation; the
// others end with their own notice and leave the choice panel as it is.
void CloudSaveUI::OnCloudRead(bool success, const std::optional<std::string>& data) {
    UIManager::HideWaiting();
    if (!success) {
        Notice("UI_CloudReadFailed");
        return;
    }
    if (!data || data->empty()) {
        Notice("UI_CloudReadDataNone");
        return;
    }
    cloudRecord_ = CloudSaveService::ParseCloudData(*data);
    if (!cloudRecord_) {
        Notice("UI_CloudReadDataException");
        return;
    }
    engine::Log::Info(kChannel, "上次存档名称:" + cloudRecord_->saveName);
    engine::Log::Info(kChannel, "上次存档时间:" + LocalTimeText(*cloudRecord_));
    engine::Log::Info(kChannel, "上次存档设备:" + cloudRecord_->deviceName);
    // Only the size of the save text is logged, not its content.
    engine::Log::Info(kChannel, "上次存档大小:" + std::to_string(cloudRecord_->data.size()));
    ShowReadConfirm();
}

// Without a device name the label is left out as well, so it never stands alone behind the time.
std::string CloudSaveUI::SaveTimeLine(const CloudData& record) {
    // The device is named under its own label: a bare short host name after the time reads as
    // part of it (an "08:00:34 vm" looks like a day-half marker).
    if (record.deviceName.empty()) return LocalTimeText(record);
    return LocalTimeText(record) + "    " + Localization::GetText("UI_Cloud_Device") + " " + record.deviceName;
}

// Needs a record in cloudRecord_, which it reads without a test; OnCloudRead calls it only after
// parsing has succeeded.
void CloudSaveUI::ShowReadConfirm() {
    if (engine::Text* t = cloudDataSaveTime.Get()) t->SetText(SaveTimeLine(*cloudRecord_));
    ShowConfirm(CloudConfirmKind::read);
}

// With 3 it shows "3" at once, then "2" and "1" a second apart, and after about three seconds
// clears the number and unlocks the yes button. Zero or less unlocks it straight away. The wait
// counts real time, so a paused or slowed game clock does not stretch it. The controls are fetched
// again after each wait, because they may have gone meanwhile.
engine::Routine CloudSaveUI::ConfirmCountdown(int seconds) {
    // Locked at the start of each countdown, which also covers a button left unlocked by an
    // earlier confirmation that ran to its end.
    if (engine::Button* b = yesBtn.Get()) b->SetInteractable(false);
    while (seconds >= 1) {
        if (engine::Text* t = timeLeft.Get()) t->SetText(std::to_string(seconds));
        --seconds;
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
    if (engine::Text* t = timeLeft.Get()) t->SetText("");
    if (engine::Button* b = yesBtn.Get()) b->SetInteractable(true);
}

// Acts on the pending kind first and resets afterwards: OnClickCancel sets confirmKind_ to none,
// so calling it earlier would lose the choice. With no kind pending, the press only returns to the
// choice panel. For a save the panel goes back at once, while the waiting overlay covers the
// request.
void CloudSaveUI::OnClickYes() {
    if (confirmKind_ == CloudConfirmKind::read) {
        ApplyCloudRecord();
    } else if (confirmKind_ == CloudConfirmKind::save) {
        SaveToCloud();
    }
    OnClickCancel();
}

void CloudSaveUI::SaveToCloud() {
    UIManager::ShowWaiting(kWaitSeconds, [] { OnCloudTimeout(); });
    PlayerDataSystem* data = LobbySystems::GetSystem<PlayerDataSystem>();
    if (!data) {
        engine::Log::Error(kChannel, "no player data to back up");
        // Ends through the same function as a real answer, so the overlay shown above is hidden
        // and the player is told of the failure.
        OnCloudSaved(false, std::nullopt);
        return;
    }
    // Called before GetSaveText, so a change it makes to the player data can be part of the text
    // that is sent.
    data->BackedUpByThePlayer();
    // The player confirmed that the cloud copy is replaced: a file there the game cannot tell for its own is too.
    Service().Save(CloudSaveService::SaveGameName, data->GetSaveText(), &OnCloudSaved, CloudWrite::confirmed);
}

// Success needs the player data system, a record and an accepted restore, tested in that order;
// the restore is not tried when either of the first two is absent. Any failure gives the same
// notice as a record that could not be parsed.
void CloudSaveUI::ApplyCloudRecord() {
    PlayerDataSystem* data = LobbySystems::GetSystem<PlayerDataSystem>();
    // The save text is parsed and checked by the player data system; a text that is not a
    // valid save changes nothing.
    const bool ok = data && cloudRecord_ && data->RestoreFromCloudText(cloudRecord_->data);
    if (!ok) engine::Log::Warning(kChannel, "the cloud save text is not a valid save; the profile is kept");
    Notice(ok ? "UI_CloudReadSucc" : "UI_CloudReadDataException");
}

void CloudSaveUI::RerverLocalData() {
    PlayerDataSystem* data = LobbySystems::GetSystem<PlayerDataSystem>();
    // Tested again although Update hides the button, since the method is public and can be called
    // without it.
    if (!data || !data->HasDataBeforeRestore()) return;
    CommonDialogUI* dialog = UIManager::Open<CommonDialogUI>();
    if (!dialog) return;
    dialog->Setup2ButtonDialog(
        Localization::GetText("UI_Revoke"), Localization::GetText("UI_Cloud_Revoke_Desc"),
        Localization::GetText("UI_Confirm"), Localization::GetText("UI_Cancel"),
        [] {
            // The system is looked up again when the player confirms, as the dialog may be
            // answered long after it was opened and a pointer kept from then could be stale.
            if (PlayerDataSystem* d = LobbySystems::GetSystem<PlayerDataSystem>()) d->RevertRestore();
            UIManager::ShowTip(Localization::GetText("UI_RevokeSucc"));
            return true;
        },
        [] { return true; });
}

// Switching off takes effect at once. Switching on asks first, with the same warning as a manual
// backup, because automatic backups replace the cloud copy too. The check mark changes only
// together with the setting, so declining leaves both as they were.
void CloudSaveUI::ChangeAutoBackup() {
    CloudSaveService& cloud = Service();
    if (cloud.IsAutoBackupOn()) {
        cloud.SetAutoBackup(false);
        SetActive(autoBackupCheckMark, false);
        UIManager::ShowTip(Localization::GetText("UI_AutoBackupCloseDesc"));
        return;
    }
    CommonDialogUI* dialog = UIManager::Open<CommonDialogUI>();
    if (!dialog) return;
    const std::string warning =
        "<color=" + std::string(kWarningColour) + ">" + Localization::GetText("UI_Cloud_SaveWarningDesc") + "</color>";
    engine::ComponentRef<CloudSaveUI> self(this);
    dialog->Setup2ButtonDialog(
        Localization::GetText("UI_Warning"), warning, Localization::GetText("UI_Confirm"),
        Localization::GetText("UI_Cancel"),
        [self] {
            CloudSaveUI::Service().SetAutoBackup(true);
            // The setting is stored and the tip shown even when the screen has closed before the
            // answer; only the check mark needs the screen.
            if (CloudSaveUI* screen = self.Get()) SetActive(screen->autoBackupCheckMark, true);
            UIManager::ShowTip(Localization::GetText("UI_AutoBackupOpenDesc"));
            return true;
        },
        [] { return true; });
}

}  // namespace quillfen
