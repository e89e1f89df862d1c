// The game's one access point to analytics: a scene component, one while the
// game runs, that registers itself as Instance() when it wakes. When it starts
// it runs the SDK's dependency check; once the SDK is usable it switches
// collection on and sets the user properties (at most once). Game systems log
// their seven events through it, each one event with one text parameter,
// handed to the SDK at once whatever the check's state.
//
// The check may answer on a worker thread: the answer is only stored there and
// acted on in the facade's next Update, on the main thread, so the facade's
// fields and the set-up calls stay on one thread.
//
// The user id and the sign-up method are settings (engine settings store) with
// the game's values as defaults. Instance() is null while no facade exists, and
// again once it is destroyed.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/AnalyticsSdk.h"

namespace quillfen {

class AnalyticsFacade : public engine::Component {
public:
    static constexpr std::string_view kChannel = "analytics";
    static constexpr std::string_view kUserIdKey = "Analytics_UserId";
    static constexpr std::string_view kSignUpMethodKey = "Analytics_SignUpMethod";
    static constexpr std::string_view kDefaultUserId = "uber_user_510";
    static constexpr std::string_view kDefaultSignUpMethod = "Google";
    static constexpr std::chrono::seconds kMinimumSession{10};
    static constexpr std::chrono::minutes kSessionTimeout{30};

    // The SDK to use; null: the local event log in the device's data folder.
    explicit AnalyticsFacade(std::shared_ptr<AnalyticsSdk> sdk = nullptr);
    ~AnalyticsFacade() override;

    static AnalyticsFacade* Instance() { return instance_; }

    std::string_view TypeName() const override { return "AnalyticsFacade"; }
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

    void AnalyticsExploreProgress(std::string_view chapterId, int stage);
    void AnalyticsExploreComplete(std::string_view chapterId);
    void AnalyticsEndLessProgress(int level);
    void AnalyticsBattleAddRole(std::string_view roleId);
    void AnalyticsBattleTrader(std::string_view itemId);
    void AnalyticsHomeShopBuy(std::string_view shopItemId);
    void AnalyticsUpgradeRole(std::string_view roleId, int level);

    // Test seam: the analytics tests read the dependency check's answer.
    AnalyticsDependencyStatus DependencyStatus() const { return dependencyStatus_; }
    // Test seam: the analytics tests check the start-up finished.
    bool Initialized() const { return initialized_; }

private:
    // Where the check's answer waits for the main thread. Shared, so an answer
    // that comes after the facade is gone lands somewhere harmless.
    struct Pending {
        std::mutex mutex;
        std::optional<AnalyticsDependencyStatus> status;
    };

    void ApplyDependencyStatus(AnalyticsDependencyStatus status);
    void SetUp();
    void Log(std::string_view name, std::string_view parameterName, std::string_view value);

    static inline AnalyticsFacade* instance_ = nullptr;

    std::shared_ptr<AnalyticsSdk> sdk_;
    std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
    AnalyticsDependencyStatus dependencyStatus_ = AnalyticsDependencyStatus::UnavailableOther;
    bool initialized_ = false;
};

}  // namespace quillfen
