// The local stand-in for ad network B's SDK: a load answers after the load
// delay setting (loaded, then cached at the next frame, or an error when the
// outcome setting is "failed"); a view runs for the view-length setting behind
// the ad placeholder it was built with and ends rewarded (complete, reward verified, close) or
// skipped (reward not verified, close). Callbacks come from the engine's frame
// loop, on the main thread; the stand-in keeps its listeners while it uses them.
#pragma once

#include <memory>
#include <utility>

#include "services/AdNetworkBSdk.h"
#include "services/LocalAdPlaceholder.h"
#include "services/LocalAdTimer.h"

namespace quillfen {

class LocalAdNetworkB : public AdNetworkBSdk {
public:
    static constexpr int kRewardAmount = 1;
    static constexpr std::string_view kRewardName = "coins";
    static constexpr int kFailureCode = -1;

    // The views run behind the given placeholder (default: the UI manager's).
    explicit LocalAdNetworkB(LocalAdPlaceholder placeholder = {})
        : placeholder_(std::make_shared<const LocalAdPlaceholder>(std::move(placeholder))) {}

    std::shared_ptr<AdLoader> CreateAdLoader() override;

private:
    class LocalLoader;
    class LocalAd;

    // Shared with the loaders and ads it made, which may outlive it.
    std::shared_ptr<LocalAdTimer> timer_ = std::make_shared<LocalAdTimer>();
    std::shared_ptr<const LocalAdPlaceholder> placeholder_;
};

}  // namespace quillfen
