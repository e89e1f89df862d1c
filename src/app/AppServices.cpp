/*
 * Installs and clears the ad reward system's run reward handler.
 */
#include "app/AppServices.h"

#include "run/modes/RunAdRewardLink.h"
#include "services/AdRewardSystem.h"

namespace quillfen {

void AppServices::Install() {
    RunAdRewardLink::Install();
}

void AppServices::Remove() {
    // Links are read, edited and written back whole, so the other handlers survive.
    AdRewardSystem::Links links = AdRewardSystem::GetLinks();
    links.grantRunReward = {};
    AdRewardSystem::SetLinks(std::move(links));
}

}  // namespace quillfen
