// GameBase: the app's persistent root, in the scene "Start". When it wakes it
// turns multi-touch off and starts the eleven managers in their fixed order,
// each with the root as host (the colour-assist setting, the asset loader, the
// UI manager, the object pool, the audio manager, localization, the save file
// manager, the scene loader, the lobby's system hub, the cloud save service,
// the pseudo-random registry): the UI manager and the audio manager load their
// templates through the asset loader, and the lobby systems load the profile
// through the save file manager. It then keeps itself across scene loads,
// carries the analytics facade, lends the analytics and the ad rewards to the
// layers below, installs the game mode flow as the source the battle and the run modes ask,
// opens the home screen and, in debug builds, makes the log viewer.
//
// Every rendered frame, in every scene, it ticks the audio manager's replay
// cooldowns, the lobby's hub (saving the profile when it changed), the
// delayed calls and the cloud platform's answers. When it is destroyed it
// shuts the hub down; nothing is saved then (the profile was saved on the
// frame after its last change).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/BuildFlags.h"
#include "services/FacadeAnalytics.h"
#include "engine/scene/Component.h"
#include "app/ScreenTrouble.h"
#include "ui/framework/DevicePlatform.h"

namespace quillfen {


class GameBase : public engine::Component {
public:
    static constexpr std::string_view ClassName = "GameBase";
    static constexpr std::string_view kChannel = "app";
    static constexpr std::string_view kLogViewerPath = "Prefab/System/Reporter Variant";

    struct Options {
        // Called after each manager's start, with its class name (tests watch the order).
        std::function<void(std::string_view)> onManagerStarted;
        // Whether the log viewer is made: debug builds only.
        bool logViewer = IsDebugBuild();
        // The game's analytics (the analytics facade's), handed to the lobby container and the battle scenes.
        std::shared_ptr<IAnalytics> analytics = std::make_shared<FacadeAnalytics>();
        // The device the screens run on (held keys, the browser): main.cpp's; headless unless given.
        DevicePlatform platform;
    };

    static constexpr bool IsDebugBuild() { return kDevelopmentBuild; }

    // The managers' class names in the order the root starts them.
    static const std::vector<std::string_view>& ManagerOrder();
    // The first managers of that order, which every root of the game starts (the
    // simulator's root starts only these): up to the scene loader.
    static constexpr std::size_t CoreManagerCount = 8;
    // The UI manager's screens run on `platform`.
    static void StartCoreManagers(engine::Node& host, const DevicePlatform& platform,
                                  const std::function<void(std::string_view)>& onStarted);

    GameBase() = default;
    explicit GameBase(Options options) : options_(std::move(options)) {}

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

private:
    // The services' screens (the ads' tip and overlay, the cloud's notices): the composition gives them,
    // since the services' layers link no screen.
    static void GiveServicesTheirScreens();
    Options options_;
    bool started_ = false;
    // Tells the player of a screen that cannot be made, from the core managers' start to the root's end.
    std::unique_ptr<ScreenTrouble> screenTrouble_;
};

}  // namespace quillfen
