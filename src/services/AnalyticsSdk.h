// What the analytics facade needs of the analytics SDK: a dependency check that
// answers later (possibly on another thread), collection and session options,
// user properties, and events of one text parameter. The game is served by the
// local event log (LocalAnalyticsLog), the tests by fakes.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace quillfen {

enum class AnalyticsDependencyStatus : std::uint8_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class AnalyticsSdk {
public:
    // The SDK's own user property for how the player signed up.
    static constexpr std::string_view kSignUpMethodProperty = "sign_up_method";

    using DependencyAnswer = std::function<void(AnalyticsDependencyStatus status)>;

    virtual ~AnalyticsSdk() = default;
    // Checks (and where it can, fixes) what the SDK needs on the device; the
    // answer may come on any thread, once.
    virtual void CheckAndFixDependencies(DependencyAnswer answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetMinimumSessionDuration(std::chrono::milliseconds duration) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds duration) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) = 0;
};

}  // namespace quillfen
