// The game's analytics: every event goes to the analytics facade, the scene
// component on the app's root. The app builds one and registers it in the
// battle and lobby containers. An event sent while no facade exists (before the
// root woke, after it went) is reported as a missing join.
#pragma once

#include "core/IAnalytics.h"

namespace quillfen {

class FacadeAnalytics final : public IAnalytics {
public:
    void ExploreProgress(std::string_view chapterId, int stage) override;
    void ExploreComplete(std::string_view chapterId) override;
    void EndlessProgress(int level) override;
    void BattleAddRole(std::string_view roleId) override;
    void BattleTrader(std::string_view itemId) override;
    void HomeShopBuy(std::string_view shopItemId) override;
    void UpgradeRole(std::string_view roleId, int level) override;
};

// Events that nobody is to see, dropped on purpose: for the tools that play
// without a player (the balance run, the developer's simulator).
class DroppedAnalytics final : public IAnalytics {
public:
    void ExploreProgress(std::string_view, int) override {}
    void ExploreComplete(std::string_view) override {}
    void EndlessProgress(int) override {}
    void BattleAddRole(std::string_view) override {}
    void BattleTrader(std::string_view) override {}
    void HomeShopBuy(std::string_view) override {}
    void UpgradeRole(std::string_view, int) override {}
};

}  // namespace quillfen
