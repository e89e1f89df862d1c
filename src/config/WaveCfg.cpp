#include "config/WaveCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void WaveCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    teamIds = ConfigParse::ParseStringArray(cells[1]);
    teamWaves = ConfigParse::ParseIntArray(cells[2]);
    levelStartWave = ConfigParse::ParseInt(cells[3]);
    levelEndWave = ConfigParse::ParseInt(cells[4]);
    baseLevel = ConfigParse::ParseInt(cells[5]);
    levelPerWave = ConfigParse::ParseFloat(cells[6]);
    baseStatScale = ConfigParse::ParseFloat(cells[7]);
    statScalePerWave = ConfigParse::ParseFloat(cells[8]);
    statScaleEndWave = ConfigParse::ParseInt(cells[9]);
    lateStatScaleStartWave = ConfigParse::ParseInt(cells[10]);
    lateStatScalePerWave = ConfigParse::ParseFloat(cells[11]);
    equipStartWave = ConfigParse::ParseInt(cells[12]);
    equipEndWave = ConfigParse::ParseInt(cells[13]);
    equipPerWave = ConfigParse::ParseInt(cells[14]);
    equipGroupIds = ConfigParse::ParseStringArray(cells[15]);
    fightGroupWaves = ConfigParse::ParseIntArray(cells[16]);
    fightGroupIds = ConfigParse::ParseStringArray(cells[17]);
    baseEnemyCount = ConfigParse::ParseInt(cells[18]);
    maxEnemyCount = ConfigParse::ParseInt(cells[19]);
    enemyCountFactor = ConfigParse::ParseFloat(cells[20]);
    upgradePointsPerWave = ConfigParse::ParseFloat(cells[21]);
}

}  // namespace quillfen
