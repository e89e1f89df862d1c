// Registers the home screens and their pieces with the prefab registry, and
// the shared widgets they place. Safe to call more than once.
//
// Properties (all optional):
//   GameGuideUI  selected, noSelected (colours), descTextIdList (text keys by main-tab position)
//   Toggle       isOn
//   RewardLevelTxt reachedSprite, unreachedSprite ("<atlas>/<sprite>")
#pragma once

namespace quillfen {

class HomePrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
