#include "config/ChapterCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ChapterCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    name.assign(cells[1]);
    desc.assign(cells[2]);
    image.assign(cells[3]);
    mapId.assign(cells[4]);
    layerCount = ConfigParse::ParseInt(cells[5]);
    laneCount = ConfigParse::ParseInt(cells[6]);
    minMerges = ConfigParse::ParseInt(cells[7]);
    maxMerges = ConfigParse::ParseInt(cells[8]);
    minMergeLength = ConfigParse::ParseInt(cells[9]);
    maxMergeLength = ConfigParse::ParseInt(cells[10]);
    openingLayer = ConfigParse::ParseInt(cells[11]);
    startCoins = ConfigParse::ParseInt(cells[12]);
    incomeBonus = ConfigParse::ParseInt(cells[13]);
    interestBonus = ConfigParse::ParseFloat(cells[14]);
    minHiddenNodes = ConfigParse::ParseInt(cells[15]);
    maxHiddenNodes = ConfigParse::ParseInt(cells[16]);
    pools = ConfigParse::ParseRecords<ExploreMapEventPool>(cells, 17, 25, 3);
    waveCfgId.assign(cells[26]);
}

}  // namespace quillfen
