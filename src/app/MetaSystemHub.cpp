#include "app/MetaSystemHub.h"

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
#include "meta/progression/LobbySystems.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "services/AdRewardSystem.h"
#include "services/FacadeAnalytics.h"
#include "ui/roles/LobbyScreenServices.h"

namespace quillfen {

MetaSystemHub::MetaSystemHub(SaveFileManager* saves) : saves_(saves) {}

MetaSystemHub::~MetaSystemHub() {
    if (LobbySystems::GetContainer() == context_.get() && context_) LobbySystems::Set(nullptr);
}

const std::vector<std::string_view>& MetaSystemHub::SystemOrder() {
    static const std::vector<std::string_view> order = {
        PlayerDataSystem::ClassName,     ChapterProgressSystem::ClassName,
        PlayerCurrencySystem::ClassName, RoleCollectionSystem::ClassName,
        HomeShopSystem::ClassName,       CardPackSystem::ClassName,
        TalentSystem::ClassName,         DeckSystem::ClassName,
        AdRewardSystem::ClassName,       ProgressionServices::ClassName,
        IAnalytics::ClassName};
    return order;
}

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
    context_ = std::make_unique<SystemContainer>();
    SystemContainer& c = *context_;
    playerDataSystem_ = &c.Register<PlayerDataSystem>(std::make_shared<PlayerDataSystem>(saves_));
    c.Register<ChapterProgressSystem>();
    c.Register<PlayerCurrencySystem>();
    c.Register<RoleCollectionSystem>();
    c.Register<HomeShopSystem>();
    c.Register<CardPackSystem>();
    c.Register<TalentSystem>();
    c.Register<DeckSystem>();
    adRewardSystem_ = &c.Register<AdRewardSystem>();
    // What the systems ask of the screens above them: the game's own screens answer.
    c.Register<ProgressionServices>(std::make_shared<LobbyScreenServices>());
    c.Register<IAnalytics>(analytics_ ? analytics_ : std::make_shared<FacadeAnalytics>());
    live_ = true;
    LobbySystems::Set(context_.get());
    SystemInitBroadcast::InitAll(c);
}

void MetaSystemHub::Release(engine::Node& /*host*/) {
    Release();
}

void MetaSystemHub::Release() {
    if (!context_ || !live_) return;
    live_ = false;
    SystemDestroyBroadcast::DestroyAll(*context_);
    if (LobbySystems::GetContainer() == context_.get()) LobbySystems::Set(nullptr);
}

void MetaSystemHub::FrameUpdate() {
    if (!live_) return;
    if (playerDataSystem_) playerDataSystem_->FrameUpdate();
    if (adRewardSystem_) adRewardSystem_->FrameUpdate();
}

}  // namespace quillfen
