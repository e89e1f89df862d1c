/*
 * Passes game events to the analytics SDK and sets that SDK up once its dependency check succeeds.
 * The check's answer travels from the callback given in Start, through the mutex-guarded slot, to
 * Update, which hands it to ApplyDependencyStatus. The event methods stand apart from this path
 * and go straight through Log to the SDK.
 */
#include "services/AnalyticsFacade.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "services/AdSettings.h"
#include "services/LocalAnalyticsLog.h"

namespace quillfen {

AnalyticsFacade::AnalyticsFacade(std::shared_ptr<AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {
    // Later calls use sdk_ without a null check, so a null argument has to be replaced here.
    if (!sdk_) sdk_ = std::make_shared<LocalAnalyticsLog>(LocalAnalyticsLog::DefaultPath());
}

AnalyticsFacade::~AnalyticsFacade() {
    // Covers a facade destroyed without OnDestroy. The comparison matters when a second facade has
    // woken since: destroying the first then leaves the second registered.
    if (instance_ == this) instance_ = nullptr;
}

void AnalyticsFacade::Awake() {
    instance_ = this;
}

void AnalyticsFacade::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void AnalyticsFacade::Start() {
    // The callback captures this weak pointer instead of the facade, so it can run after the
    // facade is gone: lock then yields null and the answer is dropped.
    std::weak_ptr<Pending> pending = pending_;
    sdk_->CheckAndFixDependencies([pending](AnalyticsDependencyStatus status) {
        // Any thread: only hand the answer over.
        if (const auto slot = pending.lock()) {
            std::lock_guard<std::mutex> lock(slot->mutex);
            slot->status = status;
        }
    });
}

void AnalyticsFacade::Update(float /*deltaSeconds*/) {
    std::optional<AnalyticsDependencyStatus> answer;
    {
        std::lock_guard<std::mutex> lock(pending_->mutex);
        // Swapping with an empty optional takes the answer out, so it is applied once. The lock
        // ends with this block, which keeps the SDK calls in SetUp from running under the mutex.
        answer.swap(pending_->status);
    }
    if (answer) ApplyDependencyStatus(*answer);
}

void AnalyticsFacade::ApplyDependencyStatus(AnalyticsDependencyStatus status) {
    dependencyStatus_ = status;
    if (status == AnalyticsDependencyStatus::Available) {
        SetUp();
    } else {
        engine::Log::Error(kChannel, "Could not resolve all analytics dependencies: " +
                                         std::string(AnalyticsDependencyStatusName(status)));
    }
}

void AnalyticsFacade::SetUp() {
    // A repeated Available answer ends here, so the properties are not sent twice.
    if (initialized_) return;
    engine::Log::Info(kChannel, "Enabling data collection.");
    sdk_->SetAnalyticsCollectionEnabled(true);
    engine::Log::Info(kChannel, "Set user properties.");
    sdk_->SetUserProperty(AnalyticsSdk::kSignUpMethodProperty,
                          AdSettings::Text(kSignUpMethodKey, kDefaultSignUpMethod));
    sdk_->SetUserId(AdSettings::Text(kUserIdKey, kDefaultUserId));
    sdk_->SetMinimumSessionDuration(kMinimumSession);
    sdk_->SetSessionTimeoutDuration(kSessionTimeout);
    initialized_ = true;
}

void AnalyticsFacade::Log(std::string_view name, std::string_view parameterName, std::string_view value) {
    sdk_->LogEvent(name, parameterName, value);
}

void AnalyticsFacade::AnalyticsExploreProgress(std::string_view chapterId, int stage) {
    // Chapter "3" at stage 5 is sent as "3_5".
    Log("GameProgress", "Explore", std::string(chapterId) + "_" + std::to_string(stage));
}

void AnalyticsFacade::AnalyticsExploreComplete(std::string_view chapterId) {
    Log("GameProgress", "ExploreComplete", chapterId);
}

void AnalyticsFacade::AnalyticsEndLessProgress(int level) {
    Log("GameProgress", "EndLess", std::to_string(level));
}

void AnalyticsFacade::AnalyticsBattleAddRole(std::string_view roleId) {
    Log("Battle", "AddRole", roleId);
}

void AnalyticsFacade::AnalyticsBattleTrader(std::string_view itemId) {
    Log("Battle", "TraderItem", itemId);
}

void AnalyticsFacade::AnalyticsHomeShopBuy(std::string_view shopItemId) {
    Log("Purchase", "ItemID", shopItemId);
}

void AnalyticsFacade::AnalyticsUpgradeRole(std::string_view roleId, int level) {
    // Role and level share the single value: role "12" at level 4 gives "12_4".
    Log("Role", "UpgradeRole", std::string(roleId) + "_" + std::to_string(level));
}

}  // namespace quillfen
