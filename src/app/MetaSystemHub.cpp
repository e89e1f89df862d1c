#include "app/MetaSystemHub.h"

#include <memory>
#include <utility>

#include "app/GameModeFlow.h"
#include "app/GameModeHomeServices.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "core/SystemDestroyBroadcast.h"
#include "core/SystemInitBroadcast.h"
#include "engine/core/Log.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbyContainer.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "run/modes/RunAdRewardLink.h"
#include "services/AdOfferScreen.h"
#include "services/AdRewardSystem.h"
#include "services/FacadeAnalytics.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeServices.h"
#include "ui/roles/LobbyScreenServices.h"

namespace quillfen {

MetaSystemHub::MetaSystemHub(SaveFileManager* saves, std::shared_ptr<HomeServices> home, AdRewardSystem::Links ads)
    : saves_(saves), home_(std::move(home)), ads_(std::move(ads)) {}

// The container withdraws itself from LobbySystems as it goes.
MetaSystemHub::~MetaSystemHub() = default;

void MetaSystemHub::Init(engine::Node& /*host*/) {
    Init();
}

void MetaSystemHub::Init() {
    if (live_) {
        engine::Log::Warning(kChannel, "the lobby systems are running already; a second start is ignored");
        return;
    }
    // The talent records of the profile are built by class name as the talents initialise.
    RegisterTalentKinds();
    context_ = std::make_unique<LobbyContainer>();
    context_->RegisterLobbySystems(saves_);
    SystemContainer& c = context_->Systems();
    playerDataSystem_ = c.Get<PlayerDataSystem>();
    // A rewarded view watched during a run pays its coins to the running battle's mode.
    AdRewardSystem::Links ads = ads_;
    if (!ads.grantRunReward) ads.grantRunReward = &RunAdRewardLink::GrantToRunningBattle;
    // The offer screens are the UI manager's: the ad rewards' layer links no screen.
    if (!ads.findOfferScreen) {
        ads.findOfferScreen = [](std::string_view name) {
            return dynamic_cast<AdOfferScreen*>(UIManager::Current().Get(name));
        };
    }
    adRewardSystem_ = &c.Register<AdRewardSystem>(std::make_shared<AdRewardSystem>(std::move(ads)));
    // What the systems ask of the screens above them: the game's own screens answer.
    c.Register<ProgressionServices>(std::make_shared<LobbyScreenServices>());
    // What the screens ask of the scene flow above them: the game mode flow answers.
    if (!home_) home_ = std::make_shared<GameModeHomeServices>(GameModeFlow::Instance());
    c.Register<HomeServices>(home_);
    // The analytics the app hands in (the game's facade when none).
    c.Register<IAnalytics>(analytics_ ? analytics_ : std::make_shared<FacadeAnalytics>());
    live_ = true;
    context_->Open();
    SystemInitBroadcast::InitAll(c);
}

void MetaSystemHub::Release(engine::Node& /*host*/) {
    Release();
}

void MetaSystemHub::Release() {
    if (!context_ || !live_) return;
    live_ = false;
    SystemDestroyBroadcast::DestroyAll(context_->Systems());
    context_->Close();
}

void MetaSystemHub::FrameUpdate() {
    if (!live_) return;
    if (playerDataSystem_) playerDataSystem_->FrameUpdate();
    if (adRewardSystem_) adRewardSystem_->FrameUpdate();
}

}  // namespace quillfen
