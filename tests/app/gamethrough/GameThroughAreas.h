// The screens each game-through test opens from where the game opens them, by area, and the screens no
// headless game can reach, each with the reason. The coverage test holds their union against the registry.
#pragma once

#include <string>
#include <vector>

namespace quillfen::test {

// From a run's shop and HUD (BattleScreensThroughTheGameTest).
inline const std::vector<std::string> kBattleDetailScreens = {
    "RoleDetailUI", "CommonTipDescUI", "SkillDetailUI", "EquipmentChoseUI",
};

}  // namespace quillfen::test
