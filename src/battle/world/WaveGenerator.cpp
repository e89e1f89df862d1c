/*
 * Turns a wave number and a seed into a list of enemies, with limits and growth rates from one
 * table row. Init has to run first; GenerateWave then seeds the shared random source, takes a
 * fixed team or draws from a group, passes each enemy through SetUp for its stats and equipment,
 * and spends leftover points on stars. RefreshEquipmentGroups rebuilds the member list of open
 * groups before RollEquipment draws from it. Adding, removing or reordering a draw changes the
 * waves a given seed yields.
 */
#include "battle/world/WaveGenerator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "config/EquipmentCfg.h"
#include "config/EquipmentGroupCfg.h"
#include "config/FightGroupCfg.h"
#include "config/TeamCfg.h"
#include "config/WaveCfg.h"
#include "core/ConfigTables.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "WaveGenerator";

// An empty text counts as blank too. The parameter is unsigned char because isspace is undefined
// for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void WaveGenerator::Init(std::string_view waveCfgId, int enemyCells) {
    // At least one cell, so that the clamp in GenerateWave never gets an upper bound below its
    // lower bound of 1.
    enemyCells_ = std::max(enemyCells, 1);
    picker_ = std::make_unique<EnemyGroupPicker>(enemyCells_);
    waveCfg_ = ConfigTables::Get<WaveCfg>(waveCfgId);
    if (!waveCfg_) engine::Log::Error(Channel, "WaveCfg not found with id " + std::string(waveCfgId));
}

const FightGroupCfg* WaveGenerator::PickFightGroup(int wave) const {
    if (!waveCfg_ || waveCfg_->fightGroupIds.empty()) return nullptr;
    const std::string* chosen = nullptr;
    const std::size_t n = std::min(waveCfg_->fightGroupWaves.size(), waveCfg_->fightGroupIds.size());
    // The last match wins, so the thresholds have to ascend: with 1, 5 and 10, wave 7 ends on the
    // second id. Surplus entries of the longer list are not looked at here.
    for (std::size_t i = 0; i < n; ++i) {
        if (wave >= waveCfg_->fightGroupWaves[i]) chosen = &waveCfg_->fightGroupIds[i];
    }
    if (!chosen) chosen = &waveCfg_->fightGroupIds[0];
    const FightGroupCfg* group = ConfigTables::Get<FightGroupCfg>(*chosen);
    if (!group) engine::Log::Error(Channel, "FightGroupCfg not found with id " + *chosen);
    return group;
}

int WaveGenerator::GetEnemyLevel(int wave) const {
    if (!waveCfg_) return 0;
    const int s = waveCfg_->levelStartWave;
    const int b = waveCfg_->baseLevel;
    if (wave < s) return b;
    const int w = std::min(wave, waveCfg_->levelEndWave);
    // The start wave already counts as one step: with base 1, start 3 and 0.5 per wave, wave 6
    // gets 1 + floor(0.5 * 4) = 3.
    return b + static_cast<int>(std::floor(waveCfg_->levelPerWave * static_cast<float>(w - s + 1)));
}

float WaveGenerator::GetStatScale(int wave) const {
    if (!waveCfg_) return 1.0f;
    // Growth counts from wave 1 and stops at statScaleEndWave. The late term below is added on top
    // and is zero one wave after its start.
    const float m = waveCfg_->baseStatScale +
                    waveCfg_->statScalePerWave * static_cast<float>(std::min(wave, waveCfg_->statScaleEndWave) - 1);
    if (wave < waveCfg_->lateStatScaleStartWave) return m;
    // At the late-scale wave itself this term is negative: the scale dips there once.
    return m + waveCfg_->lateStatScalePerWave * static_cast<float>(wave - 1 - waveCfg_->lateStatScaleStartWave);
}

void WaveGenerator::RefreshEquipmentGroups(int wave) {
    // Returning early leaves the old list in place; RollEquipment stops on the same condition
    // before it would read it.
    if (!waveCfg_ || wave < waveCfg_->equipStartWave) return;
    equipmentGroups_.clear();
    for (const std::string& id : waveCfg_->equipGroupIds) {
        const EquipmentGroupCfg* group = ConfigTables::Get<EquipmentGroupCfg>(id);
        if (!group) {
            engine::Log::Error(Channel, "EquipmentGroupCfg not found with id " + id);
            continue;
        }
        if (wave >= group->minStage) equipmentGroups_.push_back(group);
    }
}

std::optional<std::vector<std::string>> WaveGenerator::RollEquipment(int wave) {
    if (!waveCfg_ || wave < waveCfg_->equipStartWave) return std::nullopt;
    const int w = std::min(wave, waveCfg_->equipEndWave);
    // With 2 per wave from wave 3, wave 6 gets 2 * 4 = 8 rolls: rolls 0 to 5 fill the six slots,
    // then rolls 6 and 7 come back to slots 0 and 1 and upgrade them.
    const int n = waveCfg_->equipPerWave * (w - waveCfg_->equipStartWave + 1);
    if (n <= 0) return std::nullopt;
    std::vector<std::string> slots(std::min(static_cast<std::size_t>(n), MaxEquipmentSlots));
    for (int k = 0; k < n; ++k) {
        std::string& slot = slots[static_cast<std::size_t>(k) % MaxEquipmentSlots];
        if (slot.empty()) {
            // No group open yet (or an empty group) leaves the slot empty rather than
            // picking from nothing.
            if (equipmentGroups_.empty()) {
                engine::Log::Warning(Channel, "No equipment group is open at wave " + std::to_string(wave));
                continue;
            }
            const EquipmentGroupCfg* group = RandomUtil::PickRandom(equipmentGroups_);
            if (group->equipmentIds.empty()) {
                engine::Log::Warning(Channel, "The equipment group " + group->id + " holds no equipment");
                continue;
            }
            slot = RandomUtil::PickRandom(group->equipmentIds);
        } else {
            const EquipmentCfg* piece = ConfigTables::Get<EquipmentCfg>(slot);
            if (piece && !IsBlank(piece->upgradeId)) slot = piece->upgradeId;
        }
    }
    return slots;
}

void WaveGenerator::SetUp(MonsterSpawn& entry, int wave, MonsterWave& result, std::vector<std::size_t>& candidates) {
    entry.statScale = GetStatScale(wave);
    entry.level = GetEnemyLevel(wave);
    entry.star = 1;
    entry.equipmentIds = RollEquipment(wave);
    // An index is kept because later push_back calls may move the entries. It must be taken before
    // the push to name the new entry.
    candidates.push_back(result.size());
    result.push_back(std::move(entry));
}

MonsterWave WaveGenerator::GenerateWave(int wave, std::int32_t& seed) {
    engine::RandomSource& random = engine::SharedRandom::Get();
    random.Seed(seed);
    MonsterWave result;
    if (!waveCfg_ || !picker_) {
        engine::Log::Error(Channel, "GenerateWave before a wave table was set");
        seed = random.StateHash();
        return result;
    }
    const FightGroupCfg* group = PickFightGroup(wave);
    // Indexes into `result` of the entries that may still gain a star.
    std::vector<std::size_t> upgradeCandidates;
    RefreshEquipmentGroups(wave);

    int team = -1;
    for (std::size_t i = 0; i < waveCfg_->teamWaves.size(); ++i) {
        if (waveCfg_->teamWaves[i] == wave) {
            team = static_cast<int>(i);
            break;
        }
    }
    int budget = static_cast<int>(std::floor(waveCfg_->upgradePointsPerWave * static_cast<float>(wave)));

    if (team < 0) {
        const float r = random.Range(-0.1f, 0.1f);
        const int cells = enemyCells_;
        const int max = waveCfg_->maxEnemyCount;
        // A maximum outside 1 to the cell count falls back to the cell count.
        const int cap = (max >= 1 && max <= cells) ? max : cells;
        const float root = std::sqrt(static_cast<float>(wave));
        const float product = root * waveCfg_->enemyCountFactor;
        const float t = product + r;
        // The cast drops the fraction, so r matters only near whole numbers: base 2 and factor 1.5
        // at wave 4 give t near 3.0, hence 4 or 5 enemies if the cap allows.
        const int count = std::clamp(waveCfg_->baseEnemyCount + static_cast<int>(t), 1, cap);
        picker_->Prepare(wave, group);
        for (int k = 0; k < count; ++k) {
            MonsterSpawn entry = picker_->PickNext();
            SetUp(entry, wave, result, upgradeCandidates);
        }
        // Each enemy costs one point, so stars are paid from what is left.
        budget -= count;
    } else {
        const auto index = static_cast<std::size_t>(team);
        const TeamCfg* row =
            index < waveCfg_->teamIds.size() ? ConfigTables::Get<TeamCfg>(waveCfg_->teamIds[index]) : nullptr;
        if (!row) {
            engine::Log::Error(Channel, "TeamCfg not found for wave " + std::to_string(wave));
        } else {
            for (const std::string& roleId : row->members) {
                MonsterSpawn entry = picker_->MakeSpawn(roleId);
                SetUp(entry, wave, result, upgradeCandidates);
            }
            budget -= static_cast<int>(row->members.size());
        }
    }

    // Star 2 costs 2 points and star 3 another 5, and the last purchase may overdraw: a single
    // enemy with 4 points left goes to 2, then to -3, and ends at star 3. Entries at star 3 leave
    // the list, so the loop also ends when nobody can rise.
    while (budget >= 1 && !upgradeCandidates.empty()) {
        const auto pick =
            static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(upgradeCandidates.size())));
        MonsterSpawn& entry = result[upgradeCandidates[pick]];
        ++entry.star;
        if (entry.star == 2) {
            budget -= 2;
        } else if (entry.star == 3) {
            upgradeCandidates.erase(upgradeCandidates.begin() + static_cast<std::ptrdiff_t>(pick));
            budget -= 5;
        }
    }

    seed = random.StateHash();
    return result;
}

}  // namespace quillfen
