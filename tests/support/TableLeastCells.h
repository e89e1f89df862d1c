// The least cells per line of every shipped table, as its row class reads them
// one by one: the catalogue the row parsing tests hold the row classes to and
// the data file tests hold the files in data/Config to.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace quillfen::test {

inline const std::map<std::string, std::size_t>& TableLeastCells() {
    static const std::map<std::string, std::size_t> least = {
        {"RoleCfg", 36},          {"SkillCfg", 15},       {"BuffCfg", 13},         {"DamageTypeCfg", 9},
        {"TextCfg", 5},           {"WaveCfg", 22},        {"FightGroupCfg", 7},    {"FightEnemyInfoCfg", 5},
        {"TeamCfg", 2},           {"RoleLevelCfg", 3},    {"RoleUpgradeCfg", 6},   {"EquipmentCfg", 17},
        {"EquipmentGroupCfg", 4}, {"FateCfg", 7},         {"BattleItemCfg", 9},    {"NewerRewardCfg", 4},
        {"ChapterCfg", 27},       {"MapCfg", 14},         {"ChapterInfoCfg", 7},   {"DialogGroupCfg", 3},
        {"DialogInfoCfg", 7},     {"DialogResultCfg", 6}, {"TraderGroupCfg", 3},   {"TraderInfoCfg", 8},
        {"HonorCfg", 9},          {"EndlessCfg", 3},      {"EndlessRwardsCfg", 8}, {"PlayerExpCfg", 2},
        {"TalentCfg", 13},        {"ShopCfg", 16},        {"ItemCfg", 6},          {"GiftCfg", 8},
        {"CardPackCfg", 4},       {"DebugItemCfg", 3},
    };
    return least;
}

}  // namespace quillfen::test
