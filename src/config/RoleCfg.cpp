#include "config/RoleCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void RoleCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    upgradeId = ConfigParse::ParseString(cells[1]);
    icon = ConfigParse::ParseString(cells[2]);
    name = ConfigParse::ParseString(cells[3]);
    desc = ConfigParse::ParseString(cells[4]);
    className = ConfigParse::ParseString(cells[5]);
    properties = ConfigParse::ParseRecords<PropertyData>(cells, 6, 11, 2);
    uiModelScale = ConfigParse::ParseFloat(cells[12]);
    modelScale = ConfigParse::ParseFloat(cells[13]);
    cost = ConfigParse::ParseInt(cells[14]);
    level = ConfigParse::ParseInt(cells[15]);
    model = ConfigParse::ParseString(cells[16]);
    attackRange = ConfigParse::ParseFloat(cells[17]);
    attackSpeed = ConfigParse::ParseFloat(cells[18]);
    moveSpeed = ConfigParse::ParseFloat(cells[19]);
    warnRange = ConfigParse::ParseFloat(cells[20]);
    health = ConfigParse::ParseInt(cells[21]);
    attack = ConfigParse::ParseInt(cells[22]);
    armor = ConfigParse::ParseInt(cells[23]);
    magicDef = ConfigParse::ParseInt(cells[24]);
    spareStat = ConfigParse::ParseInt(cells[25]);
    critical = ConfigParse::ParseFloat(cells[26]);
    criticalDamage = ConfigParse::ParseFloat(cells[27]);
    powerReg = ConfigParse::ParseFloat(cells[28]);
    dodge = ConfigParse::ParseFloat(cells[29]);
    canBlink = ConfigParse::ParseBool(cells[30]);
    attackSkillId = ConfigParse::ParseString(cells[31]);
    activeSkillId = ConfigParse::ParseString(cells[32]);
    fateIds = ConfigParse::ParseStringRange(cells, 33, 35);
}

}  // namespace quillfen
