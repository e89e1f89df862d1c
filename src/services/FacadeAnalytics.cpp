/*
 * Passes each game event on to the facade method that matches it, with the arguments unchanged.
 * Every method first asks the local helper for the current facade; when there is none, the event
 * is dropped, not kept for later.
 */
#include "services/FacadeAnalytics.h"

#include "engine/core/MissingHook.h"
#include "services/AnalyticsFacade.h"

namespace quillfen {

namespace {

// Looks the facade up again at each event and keeps no pointer, so a facade that comes or goes
// between two events is noticed. May return null, which callers must test.
AnalyticsFacade* Facade() {
    AnalyticsFacade* facade = AnalyticsFacade::Instance();
    if (!facade) engine::MissingHook::Report("AnalyticsFacade.Instance");
    return facade;
}

}  // namespace

void FacadeAnalytics::ExploreProgress(std::string_view chapterId, int stage) {
    if (AnalyticsFacade* facade = Facade()) facade->AnalyticsExploreProgress(chapterId, stage);
}

void FacadeAnalytics::ExploreComplete(std::string_view chapterId) {
    if (AnalyticsFacade* facade = Facade()) facade->AnalyticsExploreComplete(chapterId);
}

void FacadeAnalytics::EndlessProgress(int level) {
    if (AnalyticsFacade* facade = Facade()) facade->AnalyticsEndLessProgress(level);
}

void FacadeAnalytics::BattleAddRole(std::string_view roleId) {
    if (AnalyticsFacade* facade = Facade()) facade->AnalyticsBattleAddRole(roleId);
}

void FacadeAnalytics::BattleTrader(std::string_view itemId) {
    if (AnalyticsFacade* facade = Facade()) facade->AnalyticsBattleTrader(itemId);
}

void FacadeAnalytics::HomeShopBuy(std::string_view shopItemId) {
    if (AnalyticsFacade* facade = Facade()) facade->AnalyticsHomeShopBuy(shopItemId);
}

void FacadeAnalytics::UpgradeRole(std::string_view roleId, int level) {
    if (AnalyticsFacade* facade = Facade()) facade->AnalyticsUpgradeRole(roleId, level);
}

}  // namespace quillfen
