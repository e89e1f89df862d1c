// MetaSystemHub: the lobby's system container, for the whole run of the app.
// It holds, in this order: the player data, chapter progress, player currency,
// role collection, home shop, card packs, talents, decks and the ad rewards;
// each system's Init may reach any sibling, and runs in that order. Last come
// the progression services the systems ask of the screens (the new-role and
// card-unpack screens, tips), answered by the game's screens, the home
// services the screens ask of the scene flow (starting, restarting and leaving
// a run), answered by the game mode flow, and the analytics the app hands in. Every
// rendered frame the root object calls FrameUpdate, which saves the player
// data when it changed and lets the ad rewards pay; when the root goes, the
// hub destroys its systems. Screens, the game mode flow and battle code reach
// a lobby system through LobbySystems, the one way into the lobby's container,
// where the hub's container opens itself from Init to Release.
//
// A manager singleton: the root object initialises it ninth among the managers,
// after the save file manager. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "core/ManagerSingleton.h"
#include "core/SystemContainer.h"
#include "meta/progression/LobbyContainer.h"
#include "services/AdRewardSystem.h"

namespace quillfen {

class PlayerDataSystem;
class SaveFileManager;
class HomeServices;
class IAnalytics;

class MetaSystemHub : public ManagerSingleton<MetaSystemHub> {
public:
    static constexpr std::string_view ClassName = "MetaSystemHub";
    static constexpr std::string_view kChannel = "meta";

    // The player data goes through the given save file manager (default: the
    // app's); the screens' home services are the given ones (default: the game
    // mode flow's); the ad rewards take the given links, whose empty run grant
    // is the running battle's (RunAdRewardLink).
    explicit MetaSystemHub(SaveFileManager* saves = nullptr, std::shared_ptr<HomeServices> home = nullptr,
                           AdRewardSystem::Links ads = {});
    ~MetaSystemHub() override;
    MetaSystemHub(const MetaSystemHub&) = delete;
    MetaSystemHub& operator=(const MetaSystemHub&) = delete;

    // The analytics the next Init registers (null: the game's, through the analytics facade).
    void UseAnalytics(std::shared_ptr<IAnalytics> analytics) { analytics_ = std::move(analytics); }

    // Builds the container, registers the nine systems and the services, and initialises them.
    // A second Init while the systems live is ignored with a warning; after
    // Release a new Init builds a fresh container.
    void Init(engine::Node& host) override;
    void Init();
    // Destroys the systems (in registration order, those that have a Destroy)
    // and withdraws the container from LobbySystems.
    void Release(engine::Node& host) override;
    void Release();

    // The player data's save when it changed, then the ad rewards' delivery; nothing before Init.
    void FrameUpdate();

    // The container, or null before Init.
    ISystemContainer* GetContext() { return context_ ? &context_->Systems() : nullptr; }

private:
    SaveFileManager* saves_;
    std::shared_ptr<HomeServices> home_;
    std::shared_ptr<IAnalytics> analytics_;
    AdRewardSystem::Links ads_;
    std::unique_ptr<LobbyContainer> context_;
    PlayerDataSystem* playerDataSystem_ = nullptr;
    AdRewardSystem* adRewardSystem_ = nullptr;
    bool live_ = false;
};

}  // namespace quillfen
