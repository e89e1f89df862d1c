#include "app/AppServices.h"

#include <string>

#include "explore/ExploreServices.h"
#include "run/modes/ModeServices.h"
#include "services/AnalyticsFacade.h"

namespace quillfen {

void AppServices::Install() {
    ModeServices::Handlers mode = ModeServices::Get();
    mode.analyticsEndlessProgress = [](int level) {
        if (AnalyticsFacade* facade = AnalyticsFacade::Instance()) facade->AnalyticsEndLessProgress(level);
    };
    mode.analyticsExploreProgress = [](const std::string& chapterId, int stage) {
        if (AnalyticsFacade* facade = AnalyticsFacade::Instance()) facade->AnalyticsExploreProgress(chapterId, stage);
    };
    mode.analyticsExploreComplete = [](const std::string& chapterId) {
        if (AnalyticsFacade* facade = AnalyticsFacade::Instance()) facade->AnalyticsExploreComplete(chapterId);
    };
    ModeServices::SetHandlers(std::move(mode));

    ExploreServices::Handlers explore = ExploreServices::Get();
    explore.analyticsTraderItem = [](const std::string& itemId) {
        if (AnalyticsFacade* facade = AnalyticsFacade::Instance()) facade->AnalyticsBattleTrader(itemId);
    };
    ExploreServices::SetHandlers(std::move(explore));
}

void AppServices::Remove() {
    ModeServices::Handlers mode = ModeServices::Get();
    mode.analyticsEndlessProgress = {};
    mode.analyticsExploreProgress = {};
    mode.analyticsExploreComplete = {};
    ModeServices::SetHandlers(std::move(mode));

    ExploreServices::Handlers explore = ExploreServices::Get();
    explore.analyticsTraderItem = {};
    ExploreServices::SetHandlers(std::move(explore));
}

}  // namespace quillfen
