// The game's analytics events as the systems send them: the explore and endless
// progress, the explore chapter completed, a role added to a full bench, an item
// bought from a trader, a home shop purchase and a role upgrade. The app builds
// one (the game's goes through the analytics facade) and registers it in the
// battle container and the lobby container; a system finds it through its own
// container. With none registered an event is reported by name as a missing
// join ("IAnalytics.<event>"), never dropped in silence.
#pragma once

#include <string>
#include <string_view>

#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

class IAnalytics : public GameSystem {
public:
    static constexpr std::string_view ClassName = "IAnalytics";

    // "GameProgress" with "Explore" = chapter_stage.
    virtual void ExploreProgress(std::string_view chapterId, int stage) = 0;
    // "GameProgress" with "ExploreComplete" = the chapter.
    virtual void ExploreComplete(std::string_view chapterId) = 0;
    // "GameProgress" with "EndLess" = the wave.
    virtual void EndlessProgress(int level) = 0;
    // "Battle" with "AddRole" = the role id.
    virtual void BattleAddRole(std::string_view roleId) = 0;
    // "Battle" with "TraderItem" = the item id.
    virtual void BattleTrader(std::string_view itemId) = 0;
    // "Purchase" with "ItemID" = the home shop item.
    virtual void HomeShopBuy(std::string_view shopItemId) = 0;
    // "Role" with "UpgradeRole" = key_level.
    virtual void UpgradeRole(std::string_view roleId, int level) = 0;

    // The analytics registered in the container; null, reported as "IAnalytics.<event>", without any.
    static IAnalytics* In(const ISystemContainer* container, std::string_view event) {
        IAnalytics* analytics = container ? container->Get<IAnalytics>() : nullptr;
        if (!analytics) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(event));
        return analytics;
    }
};

}  // namespace quillfen
