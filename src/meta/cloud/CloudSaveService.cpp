/*
 * Runs each cloud request as a two-step exchange with the platform: Begin claims the single
 * request slot and opens the saved game, then Opened reads, commits or deletes it according to
 * operation_. Finish frees the slot and hands the result to the caller's callback. Platform
 * answers are checked first against alive_, then against the request's tag, so a late one changes
 * nothing. Sign-in state is not stored here but asked of the platform each time. Start has to run
 * before the leaderboard calls, since it fills in the id they pass on.
 */
#include "meta/cloud/CloudSaveService.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "core/Localization.h"
#include "core/WallClock.h"
#include "core/WebAddress.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"
#include "engine/device/DataFolderLock.h"
#include "engine/device/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "meta/cloud/LocalCloudPlatform.h"

#ifndef QUILLFEN_LEADERBOARD_ID
#define QUILLFEN_LEADERBOARD_ID "quillfen_endless_weekly"
#endif
#ifndef QUILLFEN_APP_PAGE_URL
#define QUILLFEN_APP_PAGE_URL "https://quillfen.example/app"
#endif

namespace quillfen {
namespace {

using Clock = std::chrono::steady_clock;
// Taken once when the program loads, from a steady clock, so changing the device's time does not
// alter the played seconds sent with a commit.
const Clock::time_point kAppStart = Clock::now();

// Formats the ticks as they stand: gmtime_r applies no zone, so a caller wanting local time passes
// one already shifted, as lastSaveTime() gives. Fractions of a second are dropped; 90 seconds
// after the Unix epoch gives "1970-01-01 00:01:30".
std::string DateText(DateTime time) {
    const std::time_t seconds = std::time_t((time.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

// The switch has no default, so a compiler can warn when an enumerator is added without a name;
// the last return serves values outside the enum.
std::string_view CloudOperationName(CloudOperation operation) {
    switch (operation) {
        case CloudOperation::none:
            return "none";
        case CloudOperation::read:
            return "read";
        case CloudOperation::write:
            return "write";
        case CloudOperation::remove:
            return "remove";
    }
    return "none";
}

std::string CloudSaveService::LeaderboardIdSetting() {
    return QUILLFEN_LEADERBOARD_ID;
}

std::string CloudSaveService::AppPageSetting() {
    return QUILLFEN_APP_PAGE_URL;
}

CloudSaveService::CloudSaveService(std::shared_ptr<IGameServicesPlatform> platform, engine::SettingsStore* settings,
                                   Notices notices, std::string appVersion, std::string deviceName)
    : platform_(std::move(platform)),
      settings_(settings),
      notices_(std::move(notices)),
      appVersion_(std::move(appVersion)),
      deviceName_(std::move(deviceName)) {}

void CloudSaveService::Init(engine::Node& /*host*/) {
    // Each start takes the running engine's settings and the device's folder of
    // now: the app starts once, but a test may start the app again on a new engine.
    auto local = std::make_shared<LocalCloudPlatform>(engine::Device::DataDirectory() / "cloud");
    // Another game's backup is not this one's to replace with the record it loaded before that game's changes.
    if (engine::DataFolderLock::IsOwnedByAnotherGame(engine::Device::DataDirectory())) local->KeepUnwritten();
    platform_ = std::move(local);
    // With no engine running the settings stay null: automatic backup then reads as off and
    // SetAutoBackup does nothing.
    settings_ = engine::Engine::TryCurrent() ? &engine::Engine::TryCurrent()->Settings() : nullptr;
    appVersion_ = engine::Device::AppVersion();
    deviceName_ = engine::Device::DeviceName();
    // Comes last because signing in goes through the platform_ assigned above.
    Start();
}

void CloudSaveService::Start() {
    leaderboardId_ = LeaderboardIdSetting();
    SignIn();
}

bool CloudSaveService::IsCloudAvailable() const {
    return platform_ && platform_->IsSignedIn() && platform_->HasSavedGameClient();
}

// The answer is only logged. The lambda captures the weak alive flag and not the service itself.
void CloudSaveService::SignIn() {
    if (!platform_) return;
    std::weak_ptr<bool> alive = alive_;
    platform_->Authenticate([alive](bool success, const std::string& message) {
        if (alive.expired()) return;
        if (!success) {
            engine::Log::Info(Channel, "Authentication failed :" + message);
            return;
        }
        // The player's name, id and age group are personal: the log says only that sign-in worked.
        engine::Log::Info(Channel, "Signed in");
    });
}

// Returns true when the request was taken, even if it has already ended, and false when it was
// refused. The callback is moved from only when taken; a refused one is called here with false,
// before Begin returns.
bool CloudSaveService::Begin(CloudOperation operation, std::string_view name, CloudSaveCallback& callback,
                             std::string_view what) {
    const bool signedIn = platform_ && platform_->IsSignedIn();
    // A refusal below is no earlier write's obstacle.
    writeObstacle_.reset();
    if (signedIn && operation_ == CloudOperation::none) {
        // All request state is set before OpenSavedGame, so an answer delivered from inside that
        // call already finds it in place.
        callback_ = std::move(callback);
        operation_ = operation;
        pendingName_ = std::string(name);
        // Tells this request's answers from older ones. If request 4 is cancelled the tag becomes
        // 5 and the next request gets 6, so a late answer carrying 4 no longer matches.
        const std::uint64_t tag = ++requestTag_;
        if (!platform_->HasSavedGameClient()) {
            // The request is already claimed here, so it ends through Finish, which frees the slot
            // as well as calling the callback.
            Finish(false);
            return true;
        }
        std::weak_ptr<bool> alive = alive_;
        platform_->OpenSavedGame(pendingName_, [this, alive, tag](SavedGameStatus status, const std::string& fileName) {
            if (!alive.expired() && IsCurrent(tag)) Opened(status, fileName);
        });
        return true;
    }
    // Only the busy case is logged; a signed-out refusal shows just in the callback's false.
    if (signedIn)
        engine::Log::Error(Channel, "another operating: (" + std::string(CloudOperationName(operation_)) +
                                        ") is processing, " + std::string(what) + " request will be droped");
    // Calls the refused caller directly, because Finish would clear the state of the request still
    // running.
    if (callback) callback(false, std::nullopt);
    return false;
}

void CloudSaveService::Finish(bool success, const std::optional<std::string>& data) {
    operation_ = CloudOperation::none;
    pendingData_.clear();
    pendingWrite_ = CloudWrite::automatic;
    // The callback may start the next request, so it is taken out first.
    CloudSaveCallback callback = std::move(callback_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    callback_ = nullptr;
    if (callback) callback(success, data);
}

// The name picks the saved game on the platform, while the record's own saveName is SaveGameName
// whatever name is passed.
void CloudSaveService::Save(std::string_view name, const std::string& data, CloudSaveCallback callback,
                            CloudWrite kind) {
    CloudData record;
    record.data = data;
    record.saveName = std::string(SaveGameName);
    record.saveTime = CloudData::ToSaveTime(WallClock::Current().GetUtcNow());
    record.deviceName = deviceName_;
    engine::Log::Info(Channel, "存档名称:" + record.saveName);
    engine::Log::Info(Channel, "存档时间:" + DateText(record.lastSaveTime()));
    engine::Log::Info(Channel, "存档设备:" + record.deviceName);
    engine::Log::Info(Channel, "存档大小:" + std::to_string(record.data.size()));
    std::string bytes = record.ToBytes();
    // Tests the same conditions as Begin. The bytes must be in place before Begin, as the open may
    // be answered at once, yet must not replace those of a write still waiting for its open.
    const bool started = operation_ == CloudOperation::none && platform_ && platform_->IsSignedIn();
    if (started) {
        pendingData_ = std::move(bytes);
        pendingWrite_ = kind;
    }
    Begin(CloudOperation::write, name, callback, "SaveToCloud");
}

// On success the callback gets the stored bytes unparsed; ParseCloudData turns them into a record.
void CloudSaveService::Load(std::string_view name, CloudSaveCallback callback) {
    Begin(CloudOperation::read, name, callback, "ReadFromCloud");
}

void CloudSaveService::Delete(std::string_view name, CloudSaveCallback callback) {
    Begin(CloudOperation::remove, name, callback, "DeleteFromCloud");
}

// Drops the callback without calling it, so the caller hears nothing more. The platform is not
// told: a commit already handed to it is not withdrawn.
void CloudSaveService::CancelOperation() {
    callback_ = nullptr;
    operation_ = CloudOperation::none;
    pendingData_.clear();
    pendingWrite_ = CloudWrite::automatic;
    ++requestTag_;
}

// Second step of a request, reached only while its tag is current. The follow-up calls use the
// file name the platform answered with, not pendingName_.
void CloudSaveService::Opened(SavedGameStatus status, const std::string& fileName) {
    if (status != SavedGameStatus::Success) {
        engine::Log::Error(Channel, "********** OnSavedGameOpened: Error :" + std::string(SavedGameStatusName(status)));
        Finish(false);
        return;
    }
    engine::Log::Info(Channel, "OnSavedGameOpened:");
    std::weak_ptr<bool> alive = alive_;
    const std::uint64_t tag = requestTag_;
    switch (operation_) {
        case CloudOperation::remove:
            platform_->DeleteSavedGame(fileName);
            engine::Log::Info(Channel, "DeleteGame:" + fileName);
            // DeleteSavedGame reports no outcome, so success here means the deletion was
            // requested.
            Finish(true);
            return;
        case CloudOperation::write: {
            engine::Log::Info(Channel, "SaveGame:" + fileName);
            const auto played = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - kAppStart).count();
            // Serves only to turn the present moment into local time for the description; the
            // record in pendingData_ keeps the time at which Save was called.
            CloudData now;
            now.saveTime = CloudData::ToSaveTime(WallClock::Current().GetUtcNow());
            const std::string description = "Saved game at " + DateText(now.lastSaveTime());
            IGameServicesPlatform::WriteCallback written = [this, alive, tag](SavedGameStatus s) {
                // The alive check must come first, since IsCurrent reads members of the service.
                if (alive.expired() || !IsCurrent(tag)) return;
                if (s == SavedGameStatus::Success) {
                    engine::Log::Info(Channel, "********** OnSavedGameWritten: Success");
                    Finish(true);
                } else {
                    engine::Log::Error(Channel,
                                       "********** OnSavedGameWritten: Error :" + std::string(SavedGameStatusName(s)));
                    // Fetched before Finish, so the callback can already ask WriteObstacle why the
                    // write failed.
                    writeObstacle_ = platform_->LastCommitObstacle();
                    Finish(false);
                }
            };
            // Finish and CancelOperation put the kind back to automatic, so a player's
            // confirmation covers one write only.
            if (pendingWrite_ == CloudWrite::confirmed) {
                platform_->CommitConfirmedSavedGame(fileName, pendingData_, played, description, std::move(written));
            } else {
                platform_->CommitSavedGame(fileName, pendingData_, played, description, std::move(written));
            }
            return;
        }
        case CloudOperation::read:
            engine::Log::Info(Channel, "LoadGameData:" + fileName);
            platform_->ReadSavedGame(fileName, [this, alive, tag](SavedGameStatus s, const std::string& bytes) {
                if (alive.expired() || !IsCurrent(tag)) return;
                if (s == SavedGameStatus::Success) {
                    engine::Log::Info(Channel,
                                      "********** OnSavedGameDataRead: data len = " + std::to_string(bytes.size()));
                    Finish(true, bytes);
                } else {
                    engine::Log::Error(Channel,
                                       "********** OnSavedGameDataRead: Error :" + std::string(SavedGameStatusName(s)));
                    Finish(false);
                }
            });
            return;
        case CloudOperation::none:
            engine::Log::Warning(Channel, "********** OnSavedGameOpened: gPGameSaveOperateType UNknow :none");
            Finish(false);
            return;
    }
}

// The reason for a refusal goes to the log, and the caller just gets none. A saveTime of 1.5 is
// refused as not a whole number, while an empty JSON object passes with saveTime 0.
std::optional<CloudData> CloudSaveService::ParseCloudData(const std::string& bytes) {
    std::string error;
    std::optional<CloudData> record = CloudData::FromBytes(bytes, &error);
    if (!record) engine::Log::Error(Channel, "Deserialize CloudData Error:" + error);
    return record;
}

// The setting holds the app version the backup was turned on for, not a flag. Turned on in version
// 1.2, it reads as off once the app is 1.3.
bool CloudSaveService::IsAutoBackupOn() const {
    return settings_ && settings_->GetString(AutoBackupKey) == appVersion_;
}

void CloudSaveService::SetAutoBackup(bool on) {
    if (settings_) settings_->SetString(AutoBackupKey, on ? appVersion_ : "");
}

// Acts only when a different version is stored. The setting is cleared before the dialog, so the
// player is told once per update.
void CloudSaveService::CheckAutoBackupAfterUpdate() {
    if (!settings_) return;
    const std::string stored = settings_->GetString(AutoBackupKey);
    if (stored.empty() || stored == appVersion_) return;
    SetAutoBackup(false);
    ShowDialog(Localization::GetText("UI_Cloud_AutoBackup"), Localization::GetText("UI_AutoBackupCloseDesc"));
}

void CloudSaveService::ShowLeaderboard() {
    if (!platform_) return;
    if (!platform_->IsSignedIn()) {
        ShowTip(Localization::GetText("UI_LeaderBoardErr"));
        // Only starts the sign-in; the leaderboard does not open by itself afterwards, so the
        // player has to ask again.
        SignIn();
        return;
    }
    // A platform without a leaderboard screen: the player is told, rather than the button doing nothing.
    if (!platform_->ShowLeaderboard(leaderboardId_)) ShowTip(Localization::GetText("UI_LeaderBoardNone"));
}

void CloudSaveService::ShowTip(const std::string& text) const {
    if (!notices_.showTip) {
        engine::MissingHook::Report(std::string(ClassName) + ".showTip");
        return;
    }
    notices_.showTip(text);
}

void CloudSaveService::ShowDialog(const std::string& title, const std::string& content) const {
    if (!notices_.showDialog) {
        engine::MissingHook::Report(std::string(ClassName) + ".showDialog");
        return;
    }
    notices_.showDialog(title, content);
}

// A 0 may mean no platform, signed out or no known score; callers cannot tell these apart.
std::int64_t CloudSaveService::GetLeaderboardScore() const {
    if (!platform_ || !platform_->IsSignedIn()) return 0;
    return platform_->PlayerScore(leaderboardId_);
}

void CloudSaveService::ReportLeaderboardScore(std::int64_t score) {
    if (!platform_) return;
    if (!platform_->IsSignedIn()) {
        // The score is not kept for a later sign-in.
        engine::Log::Info(Channel, "signed out: the score " + std::to_string(score) + " is not reported");
        return;
    }
    platform_->ReportScore(leaderboardId_, score);
}

void CloudSaveService::OpenAppPage() {
    // Goes through OpenUrl so that the address set by the build passes the same check.
    OpenUrl(AppPageSetting());
}

bool CloudSaveService::OpenUrl(const std::string& address) {
    // The same check as the device's browser: the platform hands the address to the system, so nothing but a
    // plain web page (no file, no command-line option, no user name) may reach it.
    if (!WebAddress::IsWebAddress(address)) {
        engine::Log::Error(Channel, "Not a web address, not opened: " + address);
        return false;
    }
    if (!platform_) return false;
    platform_->OpenUrl(address);
    // True means the address was handed to the platform, not that a page opened.
    return true;
}

}  // namespace quillfen
