#include "config/RoleCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void RoleCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    upgradeId.assign(cells[1]);
    icon.assign(cells[2]);
    name.assign(cells[3]);
    desc.assign(cells[4]);
    className.assign(cells[5]);
    properties = ConfigParse::ParseRecords<PropertyData>(cells, 6, 11, 2);
    uiModelScale = ConfigParse::ParseFloat(cells[12]);
    modelScale = ConfigParse::ParseFloat(cells[13]);
    cost = ConfigParse::ParseInt(cells[14]);
    level = ConfigParse::ParseInt(cells[15]);
    model.assign(cells[16]);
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
    attackSkillId.assign(cells[31]);
    activeSkillId.assign(cells[32]);
    fateIds = ConfigParse::ParseStringRange(cells, 33, 35);
}

}  // namespace quillfen
