// The ports of the battle's screens as one screens' side answers them all (the
// battle's IBattleScreens, the run's IRunScreens, the explore's
// IExploreScreens), handed to a battle root or registered in a container under
// each port's name. The battle scene gives its joins this way, the headless
// fight and the balance run their screens that show nothing, and tests their
// recording screens.
#pragma once
#include <concepts>
#include <memory>

#include "battle/world/BattleMono.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/ScreenPort.h"
#include "core/ISystemContainer.h"
#include "explore/IExploreScreens.h"
#include "run/IRunScreens.h"

namespace quillfen {

template <class Screens>
concept AllScreenPorts = std::derived_from<Screens, IBattleScreens> && std::derived_from<Screens, IRunScreens> &&
    std::derived_from<Screens, IExploreScreens>;

class ScreenPorts {
public:
    // One screens' side as all its ports (implicit, so a side is handed over as it is made).
    template <AllScreenPorts Screens>
    ScreenPorts(const std::shared_ptr<Screens>& screens)  // NOLINT(google-explicit-constructor)
        : battle_(screens), run_(screens), explore_(screens) {}

    // The battle's port as the root's own screens, the others beside it.
    void GiveTo(BattleMono::Settings& settings) const {
        settings.screens = battle_;
        settings.upperScreens = {ScreenPort::Of(run_), ScreenPort::Of(explore_)};
    }
    void RegisterInto(ISystemContainer& container) const {
        container.Register<IBattleScreens>(battle_);
        container.Register<IRunScreens>(run_);
        container.Register<IExploreScreens>(explore_);
    }

private:
    std::shared_ptr<IBattleScreens> battle_;
    std::shared_ptr<IRunScreens> run_;
    std::shared_ptr<IExploreScreens> explore_;
};

inline void GiveScreenPorts(BattleMono::Settings& settings, const ScreenPorts& screens) {
    screens.GiveTo(settings);
}
inline void RegisterScreenPorts(ISystemContainer& container, const ScreenPorts& screens) {
    screens.RegisterInto(container);
}

}  // namespace quillfen
