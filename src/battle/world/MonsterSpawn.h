// One enemy of a wave: which role row (base id and star), on which enemy cell,
// at what stat scale and role level, wearing what. Made by the wave generator
// (or a mode), queued in the battle world, turned into a role by the round setup.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace quillfen {

struct MonsterSpawn {
    // Base id of the role; the row used is roleId + "_" + star.
    std::string roleId;
    int star = 0;
    int cellIndex = 0;
    // Multiplier of the row's base health and attack.
    float statScale = 0.0f;
    int level = 0;
    // EquipmentCfg ids worn; none when nothing is worn.
    std::optional<std::vector<std::string>> equipmentIds;
};

// One wave: its enemies in spawn order.
using MonsterWave = std::vector<MonsterSpawn>;

}  // namespace quillfen
