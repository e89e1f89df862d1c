// The analytics facade and the ad rewards as the layers below the app reach
// them: the run modes' and the explore run's analytics events and the coins a
// rewarded view pays during a run (the lobby's events go through the lobby
// container's screen services, which MetaSystemHub registers). Install fills
// those handlers (keeping the others each table holds); Remove empties them.
#pragma once

namespace quillfen {

class AppServices {
public:
    AppServices() = delete;
    static void Install();
    static void Remove();
};

}  // namespace quillfen
