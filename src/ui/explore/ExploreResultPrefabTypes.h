// The explore run's result and trader screens' start-up: registers the
// explore result screen, the endless result screen and the trader screen with
// the prefab registry (with the parts their templates place: the role chips
// and views, the statistics panel, the reward lines, the trader's goods, the
// victory title's effect point). Safe to call more than once; the battle's
// screens set up the screens the modes and the trader system open by name.
#pragma once

namespace quillfen {

class ExploreResultPrefabTypes {
public:
    ExploreResultPrefabTypes() = delete;
    static void Register();
};

}  // namespace quillfen
