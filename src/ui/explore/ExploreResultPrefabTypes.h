// The explore run's result and trader screens' start-up: registers the
// explore result screen, the endless result screen and the trader screen with
// the prefab registry (with the parts their templates place: the role chips
// and views, the statistics panel, the reward lines, the trader's goods, the
// victory title's effect point), and installs the run modes' and the explore
// layer's handlers so that the screens the modes and the trader system open by
// name get their set-up. Both are safe to call more than once; Install keeps
// every other handler as it is.
#pragma once

namespace quillfen {

class ExploreResultPrefabTypes {
public:
    ExploreResultPrefabTypes() = delete;
    static void Register();
    // Register, then the explore result, endless result and trader handlers.
    static void Install();
};

}  // namespace quillfen
