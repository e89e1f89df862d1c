// BattleInfoPanelPrefabTypes: registers the prefab component types of the
// battle info panels (the damage meter and its rows) with the prefab
// registry, after the widget types they build on. Safe to call more than once.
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
