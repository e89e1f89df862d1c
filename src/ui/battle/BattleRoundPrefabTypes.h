// BattleRoundPrefabTypes: registers the prefab component types of the battle
// screens of the round (bench bar, battleground info, effect overlay, battle
// shop, banners, fight rewards) with the prefab registry, after the widget
// types they build on. Safe to call more than once.
#pragma once

namespace quillfen {

class BattleRoundPrefabTypes {
public:
    BattleRoundPrefabTypes() = delete;
    static void Register();
};

}  // namespace quillfen
