// Keeps a backup of the player record in one cloud saved game ("player.data")
// of the game-services platform, reads it back for a restore, signs the player
// in and shows the endless mode's leaderboard. The save text travels inside a
// CloudData JSON record. At most one cloud request runs at a time; each ends
// through its callback. A manager singleton set up after the lobby hub; the
// player data system (automatic backup), the cloud save and start screens and
// the endless mode call it. The platform is an interface: the app gives the
// LocalCloudPlatform stand-in, tests a fake.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ManagerSingleton.h"
#include "meta/cloud/CloudData.h"
#include "meta/cloud/ICloudBackup.h"
#include "meta/cloud/IGameServicesPlatform.h"

namespace quillfen {

namespace engine {
class SettingsStore;
}

enum class CloudOperation { none = 0, read = 1, write = 2, remove = 3 };

// Who asks for a backup: the automatic one after a local save goes only over the game's own file; the player's,
// confirmed on the cloud save screen ("the cloud copy will be overwritten"), replaces a regular file there too.
enum class CloudWrite { automatic, confirmed };

class CloudSaveService : public ManagerSingleton<CloudSaveService>, public ICloudBackup {
public:
    static constexpr std::string_view ClassName = "CloudSaveService";
    static constexpr std::string_view Channel = "CloudSaveService";
    static constexpr std::string_view SaveGameName = "player.data";
    static constexpr std::string_view AutoBackupKey = "AutoBackupToCloudKey";

    using CloudSaveCallback = std::function<void(bool success, const std::optional<std::string>& data)>;

    // What the service shows on screen, given by the app (its screens; this layer links none): a
    // notice with no part to show it is reported as a missing join ("CloudSaveService.showTip").
    struct Notices {
        std::function<void(const std::string& text)> showTip;
        std::function<void(const std::string& title, const std::string& content)> showDialog;
    };

    // Builds of the game set these; the defaults are placeholders of the local build.
    static std::string LeaderboardIdSetting();
    static std::string AppPageSetting();

    CloudSaveService() = default;
    // Platform answers capture the service, so it stays where it was made.
    CloudSaveService(const CloudSaveService&) = delete;
    CloudSaveService& operator=(const CloudSaveService&) = delete;
    CloudSaveService(std::shared_ptr<IGameServicesPlatform> platform, engine::SettingsStore* settings, Notices notices,
                     std::string appVersion, std::string deviceName);

    // The notices' screens, from the app before the service starts.
    void UseNotices(Notices notices) { notices_ = std::move(notices); }
    // Takes the local cloud stand-in, the engine's settings and the device's values, then signs in.
    void Init(engine::Node& host) override;
    // Signs in; called by Init(host) and by tests after building the service themselves.
    void Start();

    // Lets the platform deliver its answers; the app calls it once per frame.
    void Update() {
        if (platform_) platform_->Update();
    }

    bool IsCloudAvailable() const;
    void SignIn();
    void Save(std::string_view name, const std::string& data, CloudSaveCallback callback,
              CloudWrite kind = CloudWrite::automatic);
    void Load(std::string_view name, CloudSaveCallback callback);
    void Delete(std::string_view name, CloudSaveCallback callback);
    void CancelOperation();
    // What stood in the way of the last write to the cloud when it failed for something at the saved game's
    // name (SavedGameObstacle: no retry helps until it is gone); none after any other outcome.
    const std::optional<SavedGameObstacle>& WriteObstacle() const { return writeObstacle_; }
    static std::optional<CloudData> ParseCloudData(const std::string& bytes);

    bool IsAutoBackupOn() const override;
    // The automatic backup of the player data system: no callback.
    void Save(std::string_view savedGameName, const std::string& saveText) override {
        Save(savedGameName, saveText, {});
    }
    void SetAutoBackup(bool on);
    void CheckAutoBackupAfterUpdate();

    void ShowLeaderboard();
    // The player's score on the endless leaderboard, 0 when none is known (or the player is signed out).
    std::int64_t GetLeaderboardScore() const;
    // Posts a score to the endless leaderboard while signed in; the outcome is not awaited.
    void ReportLeaderboardScore(std::int64_t score);
    void OpenAppPage();
    // A web page of the game's (a setting, never player input) in the system's browser: only an address the
    // device's browser would take (WebAddress::IsWebAddress) goes to the platform, anything else is
    // refused with a logged error (false).
    bool OpenUrl(const std::string& address);

    // Test seam: the cloud tests read the operation under way and the leaderboard asked for.
    CloudOperation GetOperation() const { return operation_; }
    const std::string& LeaderboardId() const { return leaderboardId_; }

private:
    bool Begin(CloudOperation operation, std::string_view name, CloudSaveCallback& callback, std::string_view what);
    void Finish(bool success, const std::optional<std::string>& data = std::nullopt);
    void Opened(SavedGameStatus status, const std::string& fileName);
    std::shared_ptr<bool> Alive() const { return alive_; }
    // True while the answer of request `tag` is still the one awaited: a cancelled or finished
    // request's late answer must not act on the request that came after it.
    bool IsCurrent(std::uint64_t tag) const { return operation_ != CloudOperation::none && tag == requestTag_; }

    std::shared_ptr<IGameServicesPlatform> platform_;
    engine::SettingsStore* settings_ = nullptr;
    void ShowTip(const std::string& text) const;
    void ShowDialog(const std::string& title, const std::string& content) const;

    Notices notices_;
    std::string appVersion_;
    std::string deviceName_;
    std::string leaderboardId_;
    CloudOperation operation_ = CloudOperation::none;
    CloudSaveCallback callback_;
    std::string pendingData_;
    std::string pendingName_;
    CloudWrite pendingWrite_ = CloudWrite::automatic;
    std::uint64_t requestTag_ = 0;  // raised by every request and by a cancel
    std::optional<SavedGameObstacle> writeObstacle_;
    // Platform answers hold this weakly, so an answer after the service is gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

std::string_view CloudOperationName(CloudOperation operation);

}  // namespace quillfen
