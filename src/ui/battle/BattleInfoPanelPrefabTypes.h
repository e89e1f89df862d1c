// BattleInfoPanelPrefabTypes: registers the prefab component types of the
// battle info panels (the damage meter and its rows, the skill and fate
// tooltip, the role detail panel, the two fate panels) with the prefab
// registry, after the widget, equipment slot and role view types they build
// on. Safe to call more than once.
#pragma once

#include <string>
#include <vector>

namespace quillfen {

class BattleInfoPanelPrefabTypes {
public:
    BattleInfoPanelPrefabTypes() = delete;
    static void Register();
    static std::vector<std::string> Names();
};

}  // namespace quillfen
