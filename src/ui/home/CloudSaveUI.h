// CloudSaveUI: backs the player's profile up to the cloud saved game and
// restores it from there, undoes the last restore, and switches the automatic
// backup. Both directions first check that the cloud can be used, then show a
// confirm panel whose yes button unlocks after a 3 s countdown. Every request
// shows the waiting overlay with a 30 s time-out, and its outcome is told in
// the common dialog; a backup refused for what stands at the cloud file's
// place (a link, a folder) says what it is and that a retry will not help.
//
// The cloud record is outside input: it is parsed as a cloud record, and its
// save text only at the confirmed restore, through the player data system,
// which leaves the profile as it was when the text is not a valid save.
// Opened by name from the lobby's currency bar; the UI manager owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRef.h"
#include "engine/ui/Text.h"
#include "meta/cloud/CloudData.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class CloudSaveService;

enum class CloudConfirmKind { none = 0, save = 1, read = 2 };

class CloudSaveUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "CloudSaveUI";
    static constexpr float kWaitSeconds = 30.0f;
    static constexpr int kConfirmSeconds = 3;
    // The automatic-backup warning is shown in this red.
    static constexpr std::string_view kWarningColour = "#EC2738";
    // A backup refused for what stands at the cloud file's place ("{0}" is that place): what it is, and that
    // trying again will not help until it is gone.
    static constexpr std::string_view kSaveBlockedByLinkKey = "UI_CloudSaveBlocked_Link";
    static constexpr std::string_view kSaveBlockedByFolderKey = "UI_CloudSaveBlocked_Folder";
    static constexpr std::string_view kSaveBlockedByNotAFileKey = "UI_CloudSaveBlocked_NotAFile";

    // Test seam: the cloud screen tests hand the screen a service of their own; null (the default) is the app's.
    static void UseService(CloudSaveService* service) { service_ = service; }

    // The cloud service the screen talks to.
    static CloudSaveService& Service();

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void Update(float deltaSeconds) override;

    void OnClickSave();
    void OnClickRead();
    void OnClickYes();
    void OnClickCancel();
    // Bound by the layout to the automatic-backup switch and to revertBtn.
    void ChangeAutoBackup();
    void RerverLocalData();

    // Test seam: the cloud screen tests read the confirmation asked for and the record read from the cloud.
    CloudConfirmKind ConfirmKind() const { return confirmKind_; }
    const std::optional<CloudData>& CloudRecord() const { return cloudRecord_; }

    engine::ComponentRef<engine::Text> warringText1;
    engine::ComponentRef<engine::Text> warringText2;
    engine::NodeHandle arrow_cloud_to_local;
    engine::NodeHandle commonNode;
    engine::NodeHandle warringNode;
    engine::ComponentRef<engine::Text> timeLeft;
    engine::ComponentRef<engine::Text> cloudDataSaveTime;
    engine::ComponentRef<engine::Button> revertBtn;
    engine::ComponentRef<engine::Button> saveBtn;
    engine::ComponentRef<engine::Button> readBtn;
    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<engine::Button> cancelBtn;
    engine::ComponentRef<engine::Button> yesBtn;
    engine::ComponentRef<engine::Image> from_icon;
    engine::ComponentRef<engine::Image> to_icon;
    // Template properties: the pictures of the cloud and of this device.
    engine::SpriteRef cloud_img;
    engine::SpriteRef local_image;
    engine::NodeHandle autoBackupCheckMark;
    // The automatic-backup switch of the layout.
    engine::ComponentRef<engine::Button> autoBackupBtn;

    // The record's save time in this device's zone, one blank, its device name.
    static std::string SaveTimeLine(const CloudData& record);

private:
    ButtonBindings buttons_;
    bool CheckCloudAvailable();
    void SaveToCloud();
    void OnCloudRead(bool success, const std::optional<std::string>& data);
    void ShowReadConfirm();
    void ApplyCloudRecord();
    void ShowConfirm(CloudConfirmKind kind);
    engine::Routine ConfirmCountdown(int seconds);

    std::optional<CloudData> cloudRecord_;
    CloudConfirmKind confirmKind_ = CloudConfirmKind::none;

    static inline CloudSaveService* service_ = nullptr;
};

}  // namespace quillfen
