// Builds the enemy wave of a wave number from one WaveCfg row and a seed: how
// many enemies, which roles on which cells, their level, star, stat scale and
// equipment. Seeds the shared random source and makes its draws in a fixed
// order, so the same seed and tables always give the same wave; the seed is
// replaced by a digest of the source's state for the next wave. Owned by the
// endless mode (one per run) and by the explore map (one per map).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/EnemyGroupPicker.h"
#include "battle/world/MonsterSpawn.h"

namespace quillfen {

class EquipmentGroupCfg;
class FightGroupCfg;
class WaveCfg;

class WaveGenerator {
public:
    static constexpr std::size_t MaxEquipmentSlots = 6;

    WaveGenerator() = default;

    // Takes the wave table row (an unknown id is logged; every wave is then empty) and the battle's
    // number of enemy cells, which caps a wave and numbers its cells.
    void Init(std::string_view waveCfgId, int enemyCells);
    MonsterWave GenerateWave(int wave, std::int32_t& seed);
    // The group of the last threshold the wave reaches (the first group when none); no draw.
    const FightGroupCfg* PickFightGroup(int wave) const;
    int GetEnemyLevel(int wave) const;
    float GetStatScale(int wave) const;
    void RefreshEquipmentGroups(int wave);
    std::optional<std::vector<std::string>> RollEquipment(int wave);

private:
    void SetUp(MonsterSpawn& entry, int wave, MonsterWave& result, std::vector<std::size_t>& candidates);

    const WaveCfg* waveCfg_ = nullptr;
    int enemyCells_ = 1;
    std::unique_ptr<EnemyGroupPicker> picker_;
    std::vector<const EquipmentGroupCfg*> equipmentGroups_;
};

}  // namespace quillfen
